// Configuration page "输入参数" (dialog 421) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class MfcAiDlg : public CPropertyPage {
public:
    enum { IDD = 421 };

    MfcAiDlg();
    ~MfcAiDlg() override;
};
