// Configuration page "补偿参数" (dialog 417) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class MfcCompDlg : public CPropertyPage {
public:
    enum { IDD = 417 };

    MfcCompDlg();
    ~MfcCompDlg() override;
};
