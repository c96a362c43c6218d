// A setpoint-program page of the four-loop LCD regulators: one page per
// control loop, each writing its loop index into loop-select register 90
// before it reads or writes its header, and showing its loop's heading.
#pragma once

#include "pages/lcd/lcdsvpage.h"
#include "platform/cstring.h"

class CLcdLoopSvPage : public CLcdSvPage {
public:
    static constexpr int kLoopSelectReg = 90;

    // Given by the sheet when its window starts, before the page is first shown.
    int m_nLoop;                // control loop the page addresses, 0-based; its low byte selects the loop
    CString m_strLoopName;      // loop heading shown on the page

protected:
    CLcdLoopSvPage(UINT idd, const Layout& layout);

    void DescribeLoopSelect(CPagePlan& plan) override;
    void ExchangeHeading(CDataExchange* pDX) override;
};
