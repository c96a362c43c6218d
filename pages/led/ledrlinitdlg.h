// Configuration page "初始化" (dialog 194) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedRLInitDlg : public CPropertyPage {
public:
    enum { IDD = 194 };

    CLedRLInitDlg();
    ~CLedRLInitDlg() override;
};
