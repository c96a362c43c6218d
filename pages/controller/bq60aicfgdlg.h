// Configuration page "模拟输入" (dialog 411) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ60AiCfgDlg : public CPropertyPage {
public:
    enum { IDD = 411 };

    BQ60AiCfgDlg();
    ~BQ60AiCfgDlg() override;
};
