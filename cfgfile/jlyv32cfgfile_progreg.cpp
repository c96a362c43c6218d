// Files of the LED program regulators (RF01 and Dorvik fifty-segment, RF00
// sixty-segment): the first and the second menu page, then the setpoint
// program. Every value is carried exactly as the page holds it.
#include "cfgfile/jlyv32cfgfile.h"

#include <string>

#include "cfgfile/ledsections.h"
#include "core/setcfgsheet.h"

namespace {

std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

// The second menus of the four-alarm regulators (Dorvik, RF00) begin alike, up to ctrltype.
void FourAlarmHead(CKvLayout& lay, CRegPage& b) {
    lay.Fields(b).Keys({"signal1", "point1", "almtype1", "almtype2", "almtype3", "almtype4", "alg1", "filter1", "addr",
                        "baud", "prtalm", "prttime", "unit", "post", "functype", "outmode", "piddis", "pidtype",
                        "ctrltype"});
}

// The second menu's tail after the output shifts: transmitter range, flashing alarm, input 1 range.
void Tail(CKvLayout& lay) { lay.Keys({"outlow2", "outrange2", "galow1", "gahigh1", "low1", "range1", "cutoff1"}); }

// The second input of the fifty-segment regulators.
void InputTwo(CKvLayout& lay) { lay.Keys({"signal2", "point2", "filter2", "pb2", "pk2", "low2", "range2"}); }

// "[SV Config]": unit, start, loop, then each segment's time and set value. The sixty-segment
// file spells segment 51's time line "t5=1<time>" and carries no hysteresis.
void Program(CKvLayout& lay, CLedProgramPage& p, int segments, bool hysteresis) {
    lay.Fields(p).Section("[SV Config]").Keys({"segunit", "segstart", "segloop"});
    for (int n = 1; n <= segments; ++n) {
        if (segments == 60 && n == 51) lay.KeyInts("t5=1%d", "t51", {&p});
        else lay.Key(Numbered("t", n).c_str());
        lay.Key(Numbered("sv", n).c_str());
    }
    if (hysteresis) lay.Key("svdv");
}

// The fifty-segment regulators' second menus after ctrltype (their output shifts in either
// order), then their program.
void FiftySegmentRest(CKvLayout& lay, CRegPage& b, CLedProgramPage& p, bool retransmissionFirst) {
    ledsections::ValveKeys(lay, b);
    ledsections::OutputShifts(lay, b, retransmissionFirst);
    Tail(lay);
    InputTwo(lay);
    Program(lay, p, 50, true);
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeRF01File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedPPid2Cfg2Dlg& b = s->m_ledPPid2Cfg2Dlg;
    ledsections::Alarms(lay.Header("[QTVRF00 50segs Config]").Section("[Level-1 Config]"), s->m_ledPPid2Cfg1Dlg, 2,
                        true);
    lay.Keys({"P1", "I1", "D1", "T1", "SF", "T2", "auto", "pidautodv"}).Blank().Section("[Level-2 Config]").Fields(b);
    lay.Keys({"signal1", "point1", "almtype1", "almtype2", "alg1", "filter1", "addr", "baud", "prtalm", "prttime",
              "unit", "post", "functype", "hcmode", "outmode", "outmode2", "piddis", "pgain", "ctrltype"});
    FiftySegmentRest(lay, b, s->m_ledPPid1SvDlg, false);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeDorvikFile() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedPPid1Cfg2Dlg& b = s->m_ledPPid1Cfg2Dlg;
    ledsections::Alarms(lay.Header("[Dorvik 50segs Config]").Section("[Level-1 Config]"), s->m_ledPPid1Cfg1Dlg, 4,
                        true);
    lay.Keys({"P1", "I1", "D1", "SF", "T1", "auto", "pidautodv"}).Blank().Section("[Level-2 Config]");
    FourAlarmHead(lay, b);
    FiftySegmentRest(lay, b, s->m_ledPPid1SvDlg, true);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeRF00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedPPidCfg2Dlg& b = s->m_ledPPidCfg2Dlg;
    ledsections::Alarms(lay.Header("[QTVRF00 60segs Config]").Section("[Level-1 Config]"), s->m_ledPPidCfg1Dlg, 4,
                        true);
    lay.Key("ctrltype");  // control model; the second menu's ctrltype is the control mode
    lay.Keys({"P1", "I1", "D1", "P2", "I2", "D2", "T0", "T1", "auto", "manautoah"}).Blank().Section("[Level-2 Config]");
    FourAlarmHead(lay, b);
    ledsections::OutputRange(lay, b);
    ledsections::OutputShifts(lay, b, true);
    Tail(lay);
    Program(lay, s->m_ledPPidSvDlg, 60, false);
    return lay;
}
