// Configuration page "模拟输出" (dialog 412) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ60AoCfgDlg : public CPropertyPage {
public:
    enum { IDD = 412 };

    BQ60AoCfgDlg();
    ~BQ60AoCfgDlg() override;
};
