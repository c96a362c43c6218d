// Configuration page "系统参数" (dialog 257) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdLLSysDlg : public CPropertyPage {
public:
    enum { IDD = 257 };

    CLcdLLSysDlg();
    ~CLcdLLSysDlg() override;
};
