// First menus "一级菜单" with LoC and four alarms: the indicators and the
// volume meter hold LoC, the four alarm values and the four alarm
// hystereses in registers 30 to 46, the display choice after them differing
// per type; the regulators (CLedAlarmMenuPage) hold them in another order.
#pragma once

#include "pages/common/regpage.h"

class CLedIndicatorMenuPage : public CRegPage {
public:
    // The alarm rows every first menu begins with.
    enum {
        kLocId = 1098,
        kAlarmValue1Id = 1092,
        kAlarmValue2Id = 1093,
        kAlarmValue3Id = 1094,
        kAlarmValue4Id = 1097,
        kAlarmBand1Id = 1099,
        kAlarmBand2Id = 1100,
        kAlarmBand3Id = 1101,
        kAlarmBand4Id = 1102,
    };
    explicit CLedIndicatorMenuPage(UINT idTemplate);
    ~CLedIndicatorMenuPage() override;

    float m_almband1 = 0.0f;
    float m_almband2 = 0.0f;
    float m_almband3 = 0.0f;
    float m_almband4 = 0.0f;
    float m_almvalue1 = 0.0f;
    float m_almvalue2 = 0.0f;
    float m_almvalue3 = 0.0f;
    float m_almvalue4 = 0.0f;
    int m_loc = 0;

protected:
    // Registers 30 to 46 of b, a block that starts at 30.
    void DescribeIndicatorAlarms(CRegBlock& b);
};
