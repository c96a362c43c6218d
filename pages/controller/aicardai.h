// Configuration page "板卡通道" (dialog 298) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CAiCardAi : public CPropertyPage {
public:
    enum { IDD = 298 };

    CAiCardAi();
    ~CAiCardAi() override;
};
