// Second menus of the LED regulators that drive a valve: beside the members
// of every second menu, the second input (external set value or valve
// position feedback) and the valve parameters.
#pragma once

#include "pages/led/ledsecondmenupage.h"

class CLedValveMenuPage : public CLedSecondMenuPage {
public:
    explicit CLedValveMenuPage(UINT idTemplate);
    ~CLedValveMenuPage() override;

    int m_faalltime = 0;
    int m_filter2 = 0;
    float m_low2 = 0.0f;
    float m_manoh = 0.0f;
    float m_pb2 = 0.0f;
    float m_pk2 = 0.0f;
    int m_point2 = -1;
    float m_range2 = 0.0f;
    int m_signal2 = -1;
    int m_zfzmode = -1;

protected:
    // The entries of "SV光柱/SV数字显示" of the PID regulators.
    static const CListTable& PidDisplays();
    // The entries of "SV显示内容" of the program regulators.
    static const CListTable& ProgramDisplays();
    // "阀位行程时间", "正反转手动方式", "阀门输出回差": reg to reg+3.
    void DescribeValve(CRegBlock& b, int reg);
    // The second input's signal type, decimal point, filter and shift: reg to reg+6.
    void DescribeSecondInput(CRegBlock& b, int reg);
    // The second input's measuring range: reg to reg+3.
    void DescribeSecondRange(CRegBlock& b, int reg);
};
