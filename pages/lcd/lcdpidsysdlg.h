// Configuration page "系统参数" (dialog 236) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdPidSysDlg : public CPropertyPage {
public:
    enum { IDD = 236 };

    CLcdPidSysDlg();
    ~CLcdPidSysDlg() override;
};
