// Configuration page "定量、阀泵、常用" (dialog 418) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class MfcQualityDlg : public CPropertyPage {
public:
    enum { IDD = 418 };

    MfcQualityDlg();
    ~MfcQualityDlg() override;
};
