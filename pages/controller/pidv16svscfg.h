// Configuration page "设定曲线" (dialog 362) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CPidV16SVsCfg : public CPropertyPage {
public:
    enum { IDD = 362 };

    CPidV16SVsCfg();
    ~CPidV16SVsCfg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nLoopCount;           // control loops in use, at most 8
};
