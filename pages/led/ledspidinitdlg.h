// Configuration page "初始化" (dialog 401) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class LedsPidInitDlg : public CPropertyPage {
public:
    enum { IDD = 401 };

    LedsPidInitDlg();
    ~LedsPidInitDlg() override;
};
