// Configuration page "系统参数" (dialog 331) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMF3SysDlg : public CPropertyPage {
public:
    enum { IDD = 331 };

    CMF3SysDlg();
    ~CMF3SysDlg() override;
};
