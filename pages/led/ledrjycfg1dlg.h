// Configuration page "一级菜单" (dialog 196) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedRjyCfg1Dlg : public CPropertyPage {
public:
    enum { IDD = 196 };

    CLedRjyCfg1Dlg();
    ~CLedRjyCfg1Dlg() override;
};
