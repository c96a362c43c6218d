// Configuration page "二级菜单" (dialog 171) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPidCfg2Dlg : public CPropertyPage {
public:
    enum { IDD = 171 };

    CLedPidCfg2Dlg();
    ~CLedPidCfg2Dlg() override;
};
