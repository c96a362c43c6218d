// Configuration page "系统组态" (dialog 370) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyV32SysDlg : public CPropertyPage {
public:
    enum { IDD = 370 };

    CJlyV32SysDlg();
    ~CJlyV32SysDlg() override;
};
