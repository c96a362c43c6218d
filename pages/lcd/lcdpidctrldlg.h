// Configuration page "控制参数" (dialog 238) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdPidCtrlDlg : public CPropertyPage {
public:
    enum { IDD = 238 };

    CLcdPidCtrlDlg();
    ~CLcdPidCtrlDlg() override;
};
