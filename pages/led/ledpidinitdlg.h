// Configuration page "初始化" (dialog 173) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPidInitDlg : public CPropertyPage {
public:
    enum { IDD = 173 };

    CLedPidInitDlg();
    ~CLedPidInitDlg() override;
};
