// Configuration page "初始化" (dialog 155) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedx1Init : public CPropertyPage {
public:
    enum { IDD = 155 };

    CLedx1Init();
    ~CLedx1Init() override;
};
