// Configuration page "初始化" (dialog 213) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXjInitDlg : public CPropertyPage {
public:
    enum { IDD = 213 };

    CLedXjInitDlg();
    ~CLedXjInitDlg() override;
};
