// Configuration page "流体介质" (dialog 351) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLLV16FluidDlg : public CPropertyPage {
public:
    enum { IDD = 351 };

    CLLV16FluidDlg();
    ~CLLV16FluidDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nFlowCount;           // flows in use, at most 8
};
