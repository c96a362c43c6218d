// Configuration page "输出参数" (dialog 233) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdPidAoDlg : public CPropertyPage {
public:
    enum { IDD = 233 };

    CLcdPidAoDlg();
    ~CLcdPidAoDlg() override;
};
