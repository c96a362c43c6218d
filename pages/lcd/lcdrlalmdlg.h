// Configuration page "报警参数" (dialog 259) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdRLAlmDlg : public CPropertyPage {
public:
    enum { IDD = 259 };

    CLcdRLAlmDlg();
    ~CLcdRLAlmDlg() override;
};
