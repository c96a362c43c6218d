// Lines the LED families' files share: the first menus' alarms, the regulators' valve and
// output lines.
#pragma once

#include <string>

#include "cfgfile/kvlayout.h"
#include "pages/led/ledsecondmenupage.h"
#include "pages/led/ledvalvemenupage.h"

namespace ledsections {

// "loc", the values of alarms 1 to `alarms`, the loop-break alarm "almlba" where Lba, then the
// alarms' hystereses.
template <bool Lba, class Menu>
void Alarms(CKvLayout& lay, Menu& a, int alarms) {
    float* values[] = {&a.m_almvalue1, &a.m_almvalue2, nullptr, nullptr};
    float* bands[] = {&a.m_almband1, &a.m_almband2, nullptr, nullptr};
    if constexpr (requires { a.m_almvalue4; }) {
        values[2] = &a.m_almvalue3, values[3] = &a.m_almvalue4;
        bands[2] = &a.m_almband3, bands[3] = &a.m_almband4;
    }
    lay.Int("loc", &a.m_loc);
    for (int i = 0; i < alarms; ++i) lay.Float(("almvalue" + std::to_string(i + 1)).c_str(), values[i]);
    if constexpr (Lba) lay.Int("almlba", &a.m_almlba);
    for (int i = 0; i < alarms; ++i) lay.Float(("almband" + std::to_string(i + 1)).c_str(), bands[i]);
}

// The control output's range and input 1's calibration.
inline void OutputRange(CKvLayout& lay, CLedSecondMenuPage& b) {
    lay.Float("outlow", &b.m_outlow)
        .Float("outrange", &b.m_outrange)
        .Float("pb1", &b.m_pb1)
        .Float("pk1", &b.m_pk1)
        .Float("cb1", &b.m_cb1)
        .Float("ck1", &b.m_ck1);
}

// The valve's lines after the controller functions (the position output type where given), then
// the output range.
inline void ValveKeys(CKvLayout& lay, CLedValveMenuPage& b, int* potype = nullptr) {
    lay.Int("faalltime", &b.m_faalltime).Int("zfzmode", &b.m_zfzmode).Float("manoh", &b.m_manoh);
    if (potype) lay.Int("potype", potype);
    OutputRange(lay, b);
}

// The shifts of the control and the retransmission output, the retransmission's first where
// asked.
inline void OutputShifts(CKvLayout& lay, CLedSecondMenuPage& b, bool retransmissionFirst) {
    if (!retransmissionFirst) lay.Float("out1b", &b.m_out1b).Float("out1k", &b.m_out1k);
    lay.Float("out2b", &b.m_out2b).Float("out2k", &b.m_out2k);
    if (retransmissionFirst) lay.Float("out1b", &b.m_out1b).Float("out1k", &b.m_out1k);
}

}  // namespace ledsections
