// Configuration page "控制参数" (dialog 358) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CPidV16CtrlDlg : public CPropertyPage {
public:
    enum { IDD = 358 };

    CPidV16CtrlDlg();
    ~CPidV16CtrlDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nChannelCount;        // input channels offered as sources
    int m_nLoopCount;           // control loops in use, at most 8
};
