// Configuration page "通道参数" (dialog 229) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdPidAiDlg : public CPropertyPage {
public:
    enum { IDD = 229 };

    CLcdPidAiDlg();
    ~CLcdPidAiDlg() override;
};
