// Configuration page "系统参数" (dialog 393) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMFs3SysDlg : public CPropertyPage {
public:
    enum { IDD = 393 };

    CMFs3SysDlg();
    ~CMFs3SysDlg() override;
};
