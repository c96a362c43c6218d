// Configuration page "二级菜单" (dialog 378) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPPid2Cfg2Dlg : public CPropertyPage {
public:
    enum { IDD = 378 };

    CLedPPid2Cfg2Dlg();
    ~CLedPPid2Cfg2Dlg() override;
};
