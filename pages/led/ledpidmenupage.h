// Second menus of the LED PID regulators: beside the valve pages' members,
// the set value, the third and fourth alarms, the power-on state and the two
// bar graphs, and the runs of fields they describe alike, each from the
// register given.
#pragma once

#include "pages/led/ledvalvemenupage.h"

class CLedPidMenuPage : public CLedValveMenuPage {
public:
    explicit CLedPidMenuPage(UINT idTemplate);
    ~CLedPidMenuPage() override;

    int m_almtype3 = -1;
    int m_almtype4 = -1;
    float m_gzhigh1 = 0.0f;
    float m_gzhigh2 = 0.0f;
    float m_gzlow1 = 0.0f;
    float m_gzlow2 = 0.0f;
    int m_potype = -1;
    float m_SV = 0.0f;

protected:
    // "给定值": a block of its own at register 2.
    void DescribeSetpoint(CPagePlan& plan);
    // A field of the measuring input, named under its title "测量信号" as its group shows it.
    static CItemLabel Measuring(const char* name);
    // The measuring input's signal type and decimal point, the four alarm types, the flash
    // alarm and the filter: reg to reg+7.
    void DescribeMeasuringInput(CRegBlock& b, int reg);
    // "上电手自动状态": reg.
    void DescribePowerOnState(CRegBlock& b, int reg);
    // The retransmission range, the flash alarm's limits and the PV bar graph's: reg to reg+11.
    void DescribeFlashAndBar(CRegBlock& b, int reg);
    // The measuring range and cut-off, the second input with the SV bar graph's limits, and the
    // second input's range: reg to reg+20.
    void DescribeRangesAndSecondInput(CRegBlock& b, int reg);
};
