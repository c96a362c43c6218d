// Configuration page "二级菜单" (dialog 367) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPPid1Cfg2Dlg : public CPropertyPage {
public:
    enum { IDD = 367 };

    CLedPPid1Cfg2Dlg();
    ~CLedPPid1Cfg2Dlg() override;
};
