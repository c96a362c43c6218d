// Configuration page "流量组态" (dialog 347) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLLV16CompDlg : public CPropertyPage {
public:
    enum { IDD = 347 };

    CLLV16CompDlg();
    ~CLLV16CompDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nChannelCount;        // input channels offered as sources
    int m_nFlowCount;           // flows in use, at most 8
};
