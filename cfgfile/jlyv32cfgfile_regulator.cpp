// Files of the LED PID regulators RD00 and RD01: two sections, the first
// and the second menu page. The two types name and order some keys apart.
#include "cfgfile/jlyv32cfgfile.h"

#include <string>

#include "cfgfile/layoutroutines.h"
#include "cfgfile/ledsections.h"
#include "core/setcfgsheet.h"

namespace {

// Set value, measuring input and alarm types up to the unit: alike in both types.
void SecondMenuHead(CKvLayout& lay, CLedSecondMenuPage& b, float* sv, int* almtype3, int* almtype4) {
    lay.Float("SV", sv)
        .Int("signal1", &b.m_signal1)
        .Int("point1", &b.m_point1)
        .Int("almtype1", &b.m_almtype1)
        .Int("almtype2", &b.m_almtype2)
        .Int("almtype3", almtype3)
        .Int("almtype4", almtype4)
        .Int("alg1", &b.m_alg1)
        .Int("filter1", &b.m_filter1)
        .Int("addr", &b.m_addr)
        .Int("baud", &b.m_baud)
        .Int("prtalm", &b.m_prtalm)
        .Int("prttime", &b.m_prttime)
        .Int("unit", &b.m_unit)
        .Int("functype", &b.m_functype);
}

// From the retransmission range to the end of the second input.
void SecondMenuTail(CKvLayout& lay, CLedValveMenuPage& b, float* gzlow1, float* gzhigh1, float* gzlow2,
                    float* gzhigh2) {
    lay.Float("outlow2", &b.m_outlow2)
        .Float("outrange2", &b.m_outrange2)
        .Float("galow1", &b.m_galow1)
        .Float("gahigh1", &b.m_gahigh1)
        .Float("gzlow1", gzlow1)
        .Float("gzhigh1", gzhigh1)
        .Float("low1", &b.m_low1)
        .Float("range1", &b.m_range1)
        .Float("cutoff1", &b.m_cutoff1)
        .Int("signal2", &b.m_signal2)
        .Int("point2", &b.m_point2)
        .Int("filter2", &b.m_filter2)
        .Float("pb2", &b.m_pb2)
        .Float("pk2", &b.m_pk2)
        .Float("gzlow2", gzlow2)
        .Float("gzhigh2", gzhigh2)
        .Float("low2", &b.m_low2)
        .Float("range2", &b.m_range2);
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeRD00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedPid1Cfg1Dlg& a = s->m_ledPid1Cfg1Dlg;
    CLedPid1Cfg2Dlg& b = s->m_ledPid1Cfg2Dlg;
    ledsections::Alarms<true>(lay.Header("[QTVRD00 Config]").Section("[Level-1 Config]"), a, 4);
    lay.Float("P1", &a.m_P1)
        .Int("I1", &a.m_I1)
        .Int("D1", &a.m_D1)
        .Int("T1", &a.m_T1)
        .Float("SF", &a.m_SF)
        .Int("T2", &a.m_T2)
        .Int("auto", &a.m_auto)
        .Blank()
        .Section("[Level-2 Config]");
    SecondMenuHead(lay, b, &b.m_SV, &b.m_almtype3, &b.m_almtype4);
    lay.Int("hcmode", &b.m_hcmode)
        .Int("outmode", &b.m_outmode)
        .Int("outmode2", &b.m_outmode2)
        .Int("piddis", &b.m_piddis)
        .Int("pgain", &b.m_pgain)
        .Int("ctrltype", &b.m_ctrltype);
    ledsections::ValveKeys(lay, b, &b.m_potype);
    ledsections::OutputShifts(lay, b, false);
    SecondMenuTail(lay, b, &b.m_gzlow1, &b.m_gzhigh1, &b.m_gzlow2, &b.m_gzhigh2);
    lay.Float("mandband", &b.m_mandband);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeRD01File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedPidCfg1Dlg& a = s->m_ledPidCfg1Dlg;
    CLedPidCfg2Dlg& b = s->m_ledPidCfg2Dlg;
    ledsections::Alarms<true>(lay.Header("[QTVRD01 Config]").Section("[Level-1 Config]"), a, 4);
    lay.Float("P", &a.m_P)
        .Int("I", &a.m_I)
        .Int("D", &a.m_D)
        .Int("T0", &a.m_T0)
        .Int("T1", &a.m_T1)
        .Int("auto", &a.m_auto)
        .Float("SF", &a.m_SF)
        .Blank()
        .Section("[Level-2 Config]");
    SecondMenuHead(lay, b, &b.m_SV, &b.m_almtype3, &b.m_almtype4);
    lay.Int("outmode", &b.m_outmode)
        .Int("piddis", &b.m_piddis)
        .Int("pidtype", &b.m_pidtype)
        .Int("ctrltype", &b.m_ctrltype)
        .Int("vtype", &b.m_vtype);
    ledsections::ValveKeys(lay, b, &b.m_potype);
    ledsections::OutputShifts(lay, b, true);  // the retransmission output's shift first here
    SecondMenuTail(lay, b, &b.m_gzlow1, &b.m_gzhigh1, &b.m_gzlow2, &b.m_gzhigh2);
    return lay;
}

LAYOUT_FILE_ROUTINES(RD00)
LAYOUT_FILE_ROUTINES(RD01)
