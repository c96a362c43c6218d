// Configuration page "初始化" (dialog 369) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPPid1InitDlg : public CPropertyPage {
public:
    enum { IDD = 369 };

    CLedPPid1InitDlg();
    ~CLedPPid1InitDlg() override;
};
