// Configuration page "系统参数" (dialog 420) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class MfcSysDlg : public CPropertyPage {
public:
    enum { IDD = 420 };

    MfcSysDlg();
    ~MfcSysDlg() override;
};
