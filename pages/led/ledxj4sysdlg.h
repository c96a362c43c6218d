// Configuration page "系统参数" (dialog 335) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXJ4SysDlg : public CPropertyPage {
public:
    enum { IDD = 335 };

    CLedXJ4SysDlg();
    ~CLedXJ4SysDlg() override;
};
