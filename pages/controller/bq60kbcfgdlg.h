// Configuration page "校对参数" (dialog 414) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ60KbCfgDlg : public CPropertyPage {
public:
    enum { IDD = 414 };

    BQ60KbCfgDlg();
    ~BQ60KbCfgDlg() override;
};
