// Configuration page "系统组态" (dialog 409) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ30SysCfgDlg : public CPropertyPage {
public:
    enum { IDD = 409 };

    BQ30SysCfgDlg();
    ~BQ30SysCfgDlg() override;
};
