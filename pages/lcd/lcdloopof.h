// What the sheet gives each page of one loop of the four-loop LCD regulators:
// the loop the page addresses and the heading that names it, shown in the
// static 1514 above the page's fields ("第二控制回路").
#pragma once

#include "platform/cstring.h"

class CDataExchange;

class CLcdLoopOf {
public:
    static constexpr int kHeadingCtrl = 1514;

    // Shows the heading (a static: taking the controls takes nothing from it).
    void ShowHeading(CDataExchange* pDX) const;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nLoop = 0;            // control loop the page addresses, 0-based; its low byte selects the loop
    CString m_strLoopName;      // loop heading shown on the page
};
