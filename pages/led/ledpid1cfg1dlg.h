// Configuration page "一级菜单" (dialog 375) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPid1Cfg1Dlg : public CPropertyPage {
public:
    enum { IDD = 375 };

    CLedPid1Cfg1Dlg();
    ~CLedPid1Cfg1Dlg() override;
};
