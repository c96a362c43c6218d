// Configuration page "报警参数" (dialog 242) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdManAlmDlg : public CPropertyPage {
public:
    enum { IDD = 242 };

    CLcdManAlmDlg();
    ~CLcdManAlmDlg() override;
};
