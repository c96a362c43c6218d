// Configuration page "一级菜单" (dialog 377) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPPid2Cfg1Dlg : public CPropertyPage {
public:
    enum { IDD = 377 };

    CLedPPid2Cfg1Dlg();
    ~CLedPPid2Cfg1Dlg() override;
};
