// Configuration page "控制参数" (dialog 403) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ30CtrlCfgDlg : public CPropertyPage {
public:
    enum { IDD = 403 };

    BQ30CtrlCfgDlg();
    ~BQ30CtrlCfgDlg() override;
};
