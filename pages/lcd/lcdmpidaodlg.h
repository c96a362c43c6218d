// Configuration page "输出参数" (dialog 309) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdMPidAoDlg : public CPropertyPage {
public:
    enum { IDD = 309 };

    CLcdMPidAoDlg();
    ~CLcdMPidAoDlg() override;
};
