// Configuration page "补偿参数" (dialog 424) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ60CompDlg : public CPropertyPage {
public:
    enum { IDD = 424 };

    BQ60CompDlg();
    ~BQ60CompDlg() override;
};
