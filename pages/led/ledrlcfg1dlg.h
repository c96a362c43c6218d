// Configuration page "一级菜单" (dialog 190) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedRLCfg1Dlg : public CPropertyPage {
public:
    enum { IDD = 190 };

    CLedRLCfg1Dlg();
    ~CLedRLCfg1Dlg() override;
};
