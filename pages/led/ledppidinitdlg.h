// Configuration page "初始化" (dialog 181) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPPidInitDlg : public CPropertyPage {
public:
    enum { IDD = 181 };

    CLedPPidInitDlg();
    ~CLedPPidInitDlg() override;
};
