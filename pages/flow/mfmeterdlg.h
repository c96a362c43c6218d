// Configuration page "装置参数" (dialog 289) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMfMeterDlg : public CPropertyPage {
public:
    enum { IDD = 289 };

    CMfMeterDlg();
    ~CMfMeterDlg() override;
};
