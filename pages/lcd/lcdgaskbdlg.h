// Configuration page "校对参数" (dialog 280) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdGasKbDlg : public CPropertyPage {
public:
    enum { IDD = 280 };

    CLcdGasKbDlg();
    ~CLcdGasKbDlg() override;
};
