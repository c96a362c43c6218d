// Configuration page "报警参数" (dialog 406) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ30AlmCfgDlg : public CPropertyPage {
public:
    enum { IDD = 406 };

    BQ30AlmCfgDlg();
    ~BQ30AlmCfgDlg() override;
};
