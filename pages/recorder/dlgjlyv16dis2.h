// Configuration page "显示组态2" (dialog 306) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CDlgJlyV16Dis2 : public CPropertyPage {
public:
    enum { IDD = 306 };

    CDlgJlyV16Dis2();
    ~CDlgJlyV16Dis2() override;
};
