// Configuration page "模拟输出" (dialog 371) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyV32AoDlg : public CPropertyPage {
public:
    enum { IDD = 371 };

    CJlyV32AoDlg();
    ~CJlyV32AoDlg() override;
};
