// Configuration page "控制参数" (dialog 422) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class VH30CtrlDlg : public CPropertyPage {
public:
    enum { IDD = 422 };

    VH30CtrlDlg();
    ~VH30CtrlDlg() override;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nChannelCount;        // input channels offered as sources
    int m_nLoopCount;           // control loops in use, at most 2
};
