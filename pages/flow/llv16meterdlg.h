// Configuration page "装置参数" (dialog 349) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLLV16MeterDlg : public CPropertyPage {
public:
    enum { IDD = 349 };

    CLLV16MeterDlg();
    ~CLLV16MeterDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nFlowCount;           // flows in use, at most 8
};
