// Configuration page "显示组态" (dialog 385) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyV32DisDlg : public CPropertyPage {
public:
    enum { IDD = 385 };

    CJlyV32DisDlg();
    ~CJlyV32DisDlg() override;
};
