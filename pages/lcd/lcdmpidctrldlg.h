// Configuration page "控制参数" (dialog 311) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdMPidCtrlDlg : public CPropertyPage {
public:
    enum { IDD = 311 };

    CLcdMPidCtrlDlg();
    ~CLcdMPidCtrlDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nLoop;                // control loop the page addresses, 0-based; its low byte selects the loop
    CString m_strLoopName;      // loop heading shown on the page
};
