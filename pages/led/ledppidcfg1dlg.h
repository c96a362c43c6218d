// Configuration page "一级菜单" (dialog 175) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPPidCfg1Dlg : public CPropertyPage {
public:
    enum { IDD = 175 };

    CLedPPidCfg1Dlg();
    ~CLedPPidCfg1Dlg() override;
};
