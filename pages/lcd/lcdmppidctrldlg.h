// Configuration page "控制参数" (dialog 382) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdMPPidCtrlDlg : public CPropertyPage {
public:
    enum { IDD = 382 };

    CLcdMPPidCtrlDlg();
    ~CLcdMPPidCtrlDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nLoop;                // control loop the page addresses, 0-based; its low byte selects the loop
    CString m_strLoopName;      // loop heading shown on the page
};
