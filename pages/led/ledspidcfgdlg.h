// Configuration page "一、二级菜单" (dialog 400) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class LedsPidCfgDlg : public CPropertyPage {
public:
    enum { IDD = 400 };

    LedsPidCfgDlg();
    ~LedsPidCfgDlg() override;
};
