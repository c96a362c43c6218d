// Configuration page "二级菜单" (dialog 198) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedRjyCfg2Dlg : public CPropertyPage {
public:
    enum { IDD = 198 };

    CLedRjyCfg2Dlg();
    ~CLedRjyCfg2Dlg() override;
};
