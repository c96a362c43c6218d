// Configuration page "一级菜单" (dialog 169) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPidCfg1Dlg : public CPropertyPage {
public:
    enum { IDD = 169 };

    CLedPidCfg1Dlg();
    ~CLedPidCfg1Dlg() override;
};
