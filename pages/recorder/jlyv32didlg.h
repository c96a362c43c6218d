// Configuration page "数字输入" (dialog 386) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyV32DiDlg : public CPropertyPage {
public:
    enum { IDD = 386 };

    CJlyV32DiDlg();
    ~CJlyV32DiDlg() override;
};
