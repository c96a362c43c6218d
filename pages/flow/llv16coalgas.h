// Configuration page "人工煤气" (dialog 353) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLLV16COALGAS : public CPropertyPage {
public:
    enum { IDD = 353 };

    CLLV16COALGAS();
    ~CLLV16COALGAS() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nFlowCount;           // flows in use, at most 8
};
