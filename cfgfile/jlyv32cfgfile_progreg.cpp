// Files of the LED program regulators (RF01 and Dorvik fifty-segment, RF00
// sixty-segment): the first and the second menu page, then the setpoint
// program. Every value is carried exactly as the page holds it.
#include "cfgfile/jlyv32cfgfile.h"

#include <string>

#include "cfgfile/layoutroutines.h"
#include "cfgfile/ledsections.h"
#include "core/setcfgsheet.h"

namespace {

std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

// The second menus of the four-alarm regulators (Dorvik, RF00) begin alike, up to ctrltype.
template <class Menu>
void FourAlarmHead(CKvLayout& lay, Menu& b) {
    lay.Int("signal1", &b.m_signal1)
        .Int("point1", &b.m_point1)
        .Int("almtype1", &b.m_almtype1)
        .Int("almtype2", &b.m_almtype2)
        .Int("almtype3", &b.m_almtype3)
        .Int("almtype4", &b.m_almtype4)
        .Int("alg1", &b.m_alg1)
        .Int("filter1", &b.m_filter1)
        .Int("addr", &b.m_addr)
        .Int("baud", &b.m_baud)
        .Int("prtalm", &b.m_prtalm)
        .Int("prttime", &b.m_prttime)
        .Int("unit", &b.m_unit)
        .Int("post", &b.m_post)
        .Int("functype", &b.m_functype)
        .Int("outmode", &b.m_outmode)
        .Int("piddis", &b.m_piddis)
        .Int("pidtype", &b.m_pidtype)
        .Int("ctrltype", &b.m_ctrltype);
}

// The second menu's tail after the output shifts: transmitter range, flashing alarm, input 1 range.
void Tail(CKvLayout& lay, CLedSecondMenuPage& b) {
    lay.Float("outlow2", &b.m_outlow2)
        .Float("outrange2", &b.m_outrange2)
        .Float("galow1", &b.m_galow1)
        .Float("gahigh1", &b.m_gahigh1)
        .Float("low1", &b.m_low1)
        .Float("range1", &b.m_range1)
        .Float("cutoff1", &b.m_cutoff1);
}

// The second input of the fifty-segment regulators.
void InputTwo(CKvLayout& lay, CLedValveMenuPage& b) {
    lay.Int("signal2", &b.m_signal2)
        .Int("point2", &b.m_point2)
        .Int("filter2", &b.m_filter2)
        .Float("pb2", &b.m_pb2)
        .Float("pk2", &b.m_pk2)
        .Float("low2", &b.m_low2)
        .Float("range2", &b.m_range2);
}

// "[SV Config]": unit, start, loop, then each segment's time and set value. The sixty-segment
// file spells segment 51's time line "t5=1<time>" and carries no hysteresis.
void Program(CKvLayout& lay, CLedProgramPage& p, int segments, bool hysteresis) {
    lay.Page(&p).Section("[SV Config]")
        .Int("segunit", &p.m_segunit)
        .Int("segstart", &p.m_segstart)
        .Int("segloop", &p.m_segloop);
    for (int n = 1; n <= segments; ++n) {
        if (segments == 60 && n == 51) lay.Ints("t5=1%d", {&p.Time(n)});
        else lay.Int(Numbered("t", n).c_str(), &p.Time(n));
        lay.Float(Numbered("sv", n).c_str(), &p.SetValue(n));
    }
    if (hysteresis) lay.Float("svdv", &p.m_svdv);
}

// The fifty-segment regulators' second menus after ctrltype (their output shifts in either
// order), then their program.
void FiftySegmentRest(CKvLayout& lay, CLedValveMenuPage& b, CLedProgramPage& p, bool retransmissionFirst) {
    ledsections::ValveKeys(lay, b);
    ledsections::OutputShifts(lay, b, retransmissionFirst);
    Tail(lay, b);
    InputTwo(lay, b);
    Program(lay, p, 50, true);
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeRF01File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedPPid2Cfg1Dlg& a = s->m_ledPPid2Cfg1Dlg;
    CLedPPid2Cfg2Dlg& b = s->m_ledPPid2Cfg2Dlg;
    ledsections::Alarms<true>(lay.Header("[QTVRF00 50segs Config]").Section("[Level-1 Config]"), a, 2);
    lay.Float("P1", &a.m_P1)
        .Int("I1", &a.m_I1)
        .Int("D1", &a.m_D1)
        .Int("T1", &a.m_T1)
        .Float("SF", &a.m_SF)
        .Int("T2", &a.m_T2)
        .Int("auto", &a.m_auto)
        .Float("pidautodv", &a.m_pidautodv)
        .Blank()
        .Section("[Level-2 Config]")
        .Int("signal1", &b.m_signal1)
        .Int("point1", &b.m_point1)
        .Int("almtype1", &b.m_almtype1)
        .Int("almtype2", &b.m_almtype2)
        .Int("alg1", &b.m_alg1)
        .Int("filter1", &b.m_filter1)
        .Int("addr", &b.m_addr)
        .Int("baud", &b.m_baud)
        .Int("prtalm", &b.m_prtalm)
        .Int("prttime", &b.m_prttime)
        .Int("unit", &b.m_unit)
        .Int("post", &b.m_post)
        .Int("functype", &b.m_functype)
        .Int("hcmode", &b.m_hcmode)
        .Int("outmode", &b.m_outmode)
        .Int("outmode2", &b.m_outmode2)
        .Int("piddis", &b.m_piddis)
        .Int("pgain", &b.m_pgain)
        .Int("ctrltype", &b.m_ctrltype);
    FiftySegmentRest(lay, b, s->m_ledPPid1SvDlg, false);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeDorvikFile() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedPPid1Cfg1Dlg& a = s->m_ledPPid1Cfg1Dlg;
    CLedPPid1Cfg2Dlg& b = s->m_ledPPid1Cfg2Dlg;
    ledsections::Alarms<true>(lay.Header("[Dorvik 50segs Config]").Section("[Level-1 Config]"), a, 4);
    lay.Float("P1", &a.m_P1)
        .Int("I1", &a.m_I1)
        .Int("D1", &a.m_D1)
        .Float("SF", &a.m_SF)
        .Int("T1", &a.m_T1)
        .Int("auto", &a.m_auto)
        .Float("pidautodv", &a.m_pidautodv)
        .Blank()
        .Section("[Level-2 Config]");
    FourAlarmHead(lay, b);
    FiftySegmentRest(lay, b, s->m_ledPPid1SvDlg, true);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeRF00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedPPidCfg1Dlg& a = s->m_ledPPidCfg1Dlg;
    CLedPPidCfg2Dlg& b = s->m_ledPPidCfg2Dlg;
    ledsections::Alarms<true>(lay.Header("[QTVRF00 60segs Config]").Section("[Level-1 Config]"), a, 4);
    lay.Int("ctrltype", &a.m_ctrltype)  // control model; the second menu's ctrltype is the control mode
        .Float("P1", &a.m_P1)
        .Int("I1", &a.m_I1)
        .Int("D1", &a.m_D1)
        .Float("P2", &a.m_P2)
        .Int("I2", &a.m_I2)
        .Int("D2", &a.m_D2)
        .Int("T0", &a.m_T0)
        .Int("T1", &a.m_T1)
        .Int("auto", &a.m_auto)
        .Float("manautoah", &a.m_manautoah)
        .Blank()
        .Section("[Level-2 Config]");
    FourAlarmHead(lay, b);
    ledsections::OutputRange(lay, b);
    ledsections::OutputShifts(lay, b, true);
    Tail(lay, b);
    Program(lay, s->m_ledPPidSvDlg, 60, false);
    return lay;
}

LAYOUT_FILE_ROUTINES(RF01)
LAYOUT_FILE_ROUTINES(Dorvik)
LAYOUT_FILE_ROUTINES(RF00)
