// Configuration page "9-16输入通道" (dialog 205) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXjAi2Dlg : public CPropertyPage {
public:
    enum { IDD = 205 };

    CLedXjAi2Dlg();
    ~CLedXjAi2Dlg() override;
};
