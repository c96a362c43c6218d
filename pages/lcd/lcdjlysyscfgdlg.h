// Configuration page "系统参数" (dialog 225) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdJlySysCfgDlg : public CPropertyPage {
public:
    enum { IDD = 225 };

    CLcdJlySysCfgDlg();
    ~CLcdJlySysCfgDlg() override;
};
