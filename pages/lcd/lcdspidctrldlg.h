// Configuration page "控制参数" (dialog 398) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdsPidCtrlDlg : public CPropertyPage {
public:
    enum { IDD = 398 };

    CLcdsPidCtrlDlg();
    ~CLcdsPidCtrlDlg() override;
};
