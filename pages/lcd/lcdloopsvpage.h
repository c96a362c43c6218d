// A setpoint-program page of the four-loop LCD regulators: one page per
// control loop, each writing its loop index into loop-select register 90
// before it reads or writes its header, and showing its loop's heading.
#pragma once

#include "pages/lcd/lcdloopof.h"
#include "pages/lcd/lcdsvpage.h"

class CLcdLoopSvPage : public CLcdSvPage, public CLcdLoopOf {
public:
    static constexpr int kLoopSelectReg = 90;

protected:
    CLcdLoopSvPage(UINT idd, const Layout& layout);

    void DescribeLoopSelect(CPagePlan& plan) override;
    void ExchangeHeading(CDataExchange* pDX) override;
};
