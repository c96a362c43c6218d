// Configuration page "控制参数" (dialog 380) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CEtherPIDCtrlDlg : public CPropertyPage {
public:
    enum { IDD = 380 };

    CEtherPIDCtrlDlg();
    ~CEtherPIDCtrlDlg() override;
};
