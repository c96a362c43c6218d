// Configuration page "系统参数" (dialog 415) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ60SysCfgDlg : public CPropertyPage {
public:
    enum { IDD = 415 };

    BQ60SysCfgDlg();
    ~BQ60SysCfgDlg() override;
};
