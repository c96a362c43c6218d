// Configuration page "输入组态" (dialog 384) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyV32AiDlg : public CPropertyPage {
public:
    enum { IDD = 384 };

    CJlyV32AiDlg();
    ~CJlyV32AiDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nFirstChan;           // instrument channel of the first row, 0-based
    CString m_strChanLabel[7];  // row titles
};
