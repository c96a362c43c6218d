// Configuration page "设定曲线" (dialog 423) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class VH30SVsDlg : public CPropertyPage {
public:
    enum { IDD = 423 };

    VH30SVsDlg();
    ~VH30SVsDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nLoopCount;           // control loops in use, at most 2
};
