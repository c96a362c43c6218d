// Configuration page "模拟输出" (dialog 405) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ30AoCfgDlg : public CPropertyPage {
public:
    enum { IDD = 405 };

    BQ30AoCfgDlg();
    ~BQ30AoCfgDlg() override;
};
