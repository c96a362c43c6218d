// Configuration page "初始化" (dialog 410) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class BQ30InitDlg : public CPropertyPage {
public:
    enum { IDD = 410 };

    BQ30InitDlg();
    ~BQ30InitDlg() override;
};
