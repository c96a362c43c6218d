// Configuration page "板卡通道" (dialog 387) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CAiCardV32Ai : public CPropertyPage {
public:
    enum { IDD = 387 };

    CAiCardV32Ai();
    ~CAiCardV32Ai() override;
};
