// Lines the LED families' files share: the first menus' alarms, the regulators' valve and
// output lines. Each names its keys; the page given carries them.
#pragma once

#include <string>

#include "cfgfile/kvlayout.h"
#include "pages/common/regpage.h"

namespace ledsections {

// "loc", the values of alarms 1 to `alarms`, the loop-break alarm "almlba" where lba, then the
// alarms' hystereses.
inline void Alarms(CKvLayout& lay, CRegPage& a, int alarms, bool lba = false) {
    lay.Fields(a).Key("loc");
    for (int i = 1; i <= alarms; ++i) lay.Key(("almvalue" + std::to_string(i)).c_str());
    if (lba) lay.Key("almlba");
    for (int i = 1; i <= alarms; ++i) lay.Key(("almband" + std::to_string(i)).c_str());
}

// The control output's range and input 1's calibration.
inline void OutputRange(CKvLayout& lay, CRegPage& b) {
    lay.Fields(b).Keys({"outlow", "outrange", "pb1", "pk1", "cb1", "ck1"});
}

// The valve's lines after the controller functions (the position output type where asked),
// then the output range.
inline void ValveKeys(CKvLayout& lay, CRegPage& b, bool potype = false) {
    lay.Fields(b).Keys({"faalltime", "zfzmode", "manoh"});
    if (potype) lay.Key("potype");
    OutputRange(lay, b);
}

// The shifts of the control and the retransmission output, the retransmission's first where
// asked.
inline void OutputShifts(CKvLayout& lay, CRegPage& b, bool retransmissionFirst) {
    lay.Fields(b);
    if (!retransmissionFirst) lay.Keys({"out1b", "out1k"});
    lay.Keys({"out2b", "out2k"});
    if (retransmissionFirst) lay.Keys({"out1b", "out1k"});
}

}  // namespace ledsections
