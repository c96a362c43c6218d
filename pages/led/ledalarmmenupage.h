// First menus "一级菜单" of the LED regulators with four alarms: they begin
// alike with LoC, the four alarm values, the loop-break alarm and the four
// alarm hystereses in registers 30 to 47; the control parameters after them
// differ per regulator.
#pragma once

#include "pages/common/regpage.h"

class CLedAlarmMenuPage : public CRegPage {
public:
    explicit CLedAlarmMenuPage(UINT idTemplate);
    ~CLedAlarmMenuPage() override;

    float m_almband1 = 0.0f;
    float m_almband2 = 0.0f;
    float m_almband3 = 0.0f;
    float m_almband4 = 0.0f;
    int m_almlba = 0;
    float m_almvalue1 = 0.0f;
    float m_almvalue2 = 0.0f;
    float m_almvalue3 = 0.0f;
    float m_almvalue4 = 0.0f;
    int m_loc = 0;

protected:
    // Registers 30 to 47 of b, a block that starts at 30.
    void DescribeAlarms(CRegBlock& b);
};
