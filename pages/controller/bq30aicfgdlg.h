// Configuration page "模拟输入" (dialog 404) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ30AiCfgDlg : public CPropertyPage {
public:
    enum { IDD = 404 };

    BQ30AiCfgDlg();
    ~BQ30AiCfgDlg() override;
};
