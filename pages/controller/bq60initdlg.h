// Configuration page "初始化" (dialog 416) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ60InitDlg : public CPropertyPage {
public:
    enum { IDD = 416 };

    BQ60InitDlg();
    ~BQ60InitDlg() override;
};
