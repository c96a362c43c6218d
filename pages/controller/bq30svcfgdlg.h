// Configuration page "设定参数" (dialog 408) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ30SvCfgDlg : public CPropertyPage {
public:
    enum { IDD = 408 };

    BQ30SvCfgDlg();
    ~BQ30SvCfgDlg() override;
};
