// Configuration page "报警参数" (dialog 413) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ60AlmCfgDlg : public CPropertyPage {
public:
    enum { IDD = 413 };

    BQ60AlmCfgDlg();
    ~BQ60AlmCfgDlg() override;
};
