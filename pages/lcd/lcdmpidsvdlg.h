// Configuration page "设定参数" (dialog 313) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdMPidSvDlg : public CPropertyPage {
public:
    enum { IDD = 313 };

    CLcdMPidSvDlg();
    ~CLcdMPidSvDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nLoop;                // control loop the page addresses, 0-based; its low byte selects the loop
    CString m_strLoopName;      // loop heading shown on the page
};
