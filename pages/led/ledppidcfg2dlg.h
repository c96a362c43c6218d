// Configuration page "二级菜单" (dialog 177) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPPidCfg2Dlg : public CPropertyPage {
public:
    enum { IDD = 177 };

    CLedPPidCfg2Dlg();
    ~CLedPPidCfg2Dlg() override;
};
