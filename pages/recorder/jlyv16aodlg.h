// Configuration page "模拟输出" (dialog 314) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyV16AoDlg : public CPropertyPage {
public:
    enum { IDD = 314 };

    CJlyV16AoDlg();
    ~CJlyV16AoDlg() override;
};
