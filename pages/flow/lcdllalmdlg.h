// Configuration page "报警参数" (dialog 252) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdLLAlmDlg : public CPropertyPage {
public:
    enum { IDD = 252 };

    CLcdLLAlmDlg();
    ~CLcdLLAlmDlg() override;
};
