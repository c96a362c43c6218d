// Configuration page "系统参数" (dialog 261) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdRLSysDlg : public CPropertyPage {
public:
    enum { IDD = 261 };

    CLcdRLSysDlg();
    ~CLcdRLSysDlg() override;
};
