// First menus "一级菜单" of the LED regulators with four alarms: they begin
// alike with LoC, the four alarm values, the loop-break alarm and the four
// alarm hystereses in registers 30 to 47; the control parameters after them
// differ per regulator.
#pragma once

#include "pages/led/ledindicatormenupage.h"

class CLedAlarmMenuPage : public CLedIndicatorMenuPage {
public:
    enum { kLoopBreakAlarmId = 1103 };  // "控制环断线报警"
    explicit CLedAlarmMenuPage(UINT idTemplate);
    ~CLedAlarmMenuPage() override;

    int m_almlba = 0;

protected:
    // Registers 30 to 47 of b, a block that starts at 30.
    void DescribeAlarms(CRegBlock& b);
};
