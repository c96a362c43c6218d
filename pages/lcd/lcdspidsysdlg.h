// Configuration page "系统参数" (dialog 399) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdsPidSysDlg : public CPropertyPage {
public:
    enum { IDD = 399 };

    CLcdsPidSysDlg();
    ~CLcdsPidSysDlg() override;
};
