// Configuration page "校对参数" (dialog 407) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ30KbCfgDlg : public CPropertyPage {
public:
    enum { IDD = 407 };

    BQ30KbCfgDlg();
    ~BQ30KbCfgDlg() override;
};
