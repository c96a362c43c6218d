// Configuration page "控制报警" (dialog 360) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CPidV16AlmDlg : public CPropertyPage {
public:
    enum { IDD = 360 };

    CPidV16AlmDlg();
    ~CPidV16AlmDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nLoopCount;           // control loops in use, at most 8
    int m_nDoCount;             // relay outputs offered as contacts
};
