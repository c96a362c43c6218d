// Configuration page "显示组态1" (dialog 304) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CDlgJlyV16Dis : public CPropertyPage {
public:
    enum { IDD = 304 };

    CDlgJlyV16Dis();
    ~CDlgJlyV16Dis() override;
};
