// Configuration page "流量报警" (dialog 354) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLLV16AlmDlg : public CPropertyPage {
public:
    enum { IDD = 354 };

    CLLV16AlmDlg();
    ~CLLV16AlmDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nFlowCount;           // flows in use, at most 8
    int m_nDoCount;             // relay outputs offered as contacts
};
