// Configuration page "s" (dialog 430) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyXB00NAiDlg : public CPropertyPage {
public:
    enum { IDD = 430 };

    CJlyXB00NAiDlg();
    ~CJlyXB00NAiDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nKind;                // channel kind: 0 analog, 1 digital, other custom
    int m_nChanCount;           // channels of that kind
};
