// Configuration page "输入组态" (dialog 300) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyV16AiDlg : public CPropertyPage {
public:
    enum { IDD = 300 };

    CJlyV16AiDlg();
    ~CJlyV16AiDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nFirstChan;           // instrument channel of the first row, 0-based
    int m_nChanCount;           // rows in use, 1 to 6; the others are disabled
    int m_nDoCount;             // relay outputs offered as alarm contacts
    CString m_strChanLabel[6];  // row titles
};
