// Configuration page "二级菜单" (dialog 376) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPid1Cfg2Dlg : public CPropertyPage {
public:
    enum { IDD = 376 };

    CLedPid1Cfg2Dlg();
    ~CLedPid1Cfg2Dlg() override;
};
