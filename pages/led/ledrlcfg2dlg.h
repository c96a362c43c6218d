// Configuration page "二级菜单" (dialog 192) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedRLCfg2Dlg : public CPropertyPage {
public:
    enum { IDD = 192 };

    CLedRLCfg2Dlg();
    ~CLedRLCfg2Dlg() override;
};
