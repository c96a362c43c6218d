// Configuration page "系统参数" (dialog 211) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXjSysDlg : public CPropertyPage {
public:
    enum { IDD = 211 };

    CLedXjSysDlg();
    ~CLedXjSysDlg() override;
};
