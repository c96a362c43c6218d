// Configuration page "一级菜单" (dialog 366) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPPid1Cfg1Dlg : public CPropertyPage {
public:
    enum { IDD = 366 };

    CLedPPid1Cfg1Dlg();
    ~CLedPPid1Cfg1Dlg() override;
};
