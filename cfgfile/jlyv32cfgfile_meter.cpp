// Files of the LED flow, heat and volume meters LG00, LG10 and LG20: two
// sections, the first and the second menu page.
#include "cfgfile/jlyv32cfgfile.h"

#include "cfgfile/layoutroutines.h"
#include "cfgfile/ledsections.h"
#include "core/setcfgsheet.h"

namespace {

// The first sections of the flow and heat meters up to "K4".
void MeterFirstHead(CKvLayout& lay, CLedMeterFirstMenuPage& a) {
    ledsections::Alarms<false>(lay.Section("[Level-1 Config]"), a, 2);
    lay.Float("K1", &a.m_K1)
        .Float("K2", &a.m_K2)
        .Float("K3", &a.m_K3)
        .Float("K4", &a.m_K4);
}

void MeterFirstTail(CKvLayout& lay, CLedMeterFirstMenuPage& a) {
    lay.Int("pvdisp", &a.m_pvdisp).Int("fqsel", &a.m_fqsel).Blank();
}

// The second section of the flow and heat meters; compctype only on the flow meter.
void MeterSecond(CKvLayout& lay, CLedMeterSecondMenuPage& b, int* compctype) {
    lay.Section("[Level-2 Config]")
        .Int("comptype", &b.m_comptype)
        .Int("almtype1", &b.m_almtype1)
        .Int("almtype2", &b.m_almtype2);
    if (compctype) lay.Int("compctype", compctype);
    lay.Int("addr", &b.m_addr)
        .Int("baud", &b.m_baud)
        .Int("flowtimeunit", &b.m_flowtimeunit)
        .Int("fsumpoint", &b.m_fsumpoint)
        .Int("flowpoint", &b.m_flowpoint)
        .Int("heattimeunit", &b.m_heattimeunit)
        .Int("hsumpoint", &b.m_hsumpoint)
        .Int("heatpoint", &b.m_heatpoint)
        .Int("point1", &b.m_point1)
        .Int("point2", &b.m_point2)
        .Int("point3", &b.m_point3)
        .Int("filter", &b.m_filter)
        .Int("signal1", &b.m_signal1)
        .Int("signal2", &b.m_signal2)
        .Int("signal3", &b.m_signal3)
        .Float("pb1", &b.m_pb1)
        .Float("pk1", &b.m_pk1)
        .Float("pb2", &b.m_pb2)
        .Float("pk2", &b.m_pk2)
        .Float("pb3", &b.m_pb3)
        .Float("pk3", &b.m_pk3)
        .Float("out1b", &b.m_out1b)
        .Float("out1k", &b.m_out1k)
        .Float("out2b", &b.m_out2b)
        .Float("out2k", &b.m_out2k)
        .Float("outlow", &b.m_outlow)
        .Float("outrange", &b.m_outrange)
        .Float("comppa", &b.m_comppa)
        .Float("low1", &b.m_low1)
        .Float("range1", &b.m_range1)
        .Float("low2", &b.m_low2)
        .Float("range2", &b.m_range2)
        .Float("low3", &b.m_low3)
        .Float("range3", &b.m_range3)
        .Float("cutoff", &b.m_cutoff)
        .Int("unit1", &b.m_unit1)
        .Int("unit2", &b.m_unit2)
        .Int("unit3", &b.m_unit3)
        .Int("flowunit", &b.m_flowunit)
        .Int("heatunit", &b.m_heatunit)
        .Int("prtalm", &b.m_prtalm)
        .Int("prttime", &b.m_prttime)
        .Int("compktype", &b.m_compktype)
        .Int("chanin1", &b.m_chanin1)
        .Int("chanin2", &b.m_chanin2);
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeLG00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedLLCfg1Dlg& a = s->m_ledLLCfg1Dlg;
    CLedLLCfg2Dlg& b = s->m_ledLLCfg2Dlg;
    lay.Header("[QTVLG00 Config]");
    MeterFirstHead(lay, a);
    lay.Float("A1", &a.m_A1)
        .Float("A2", &a.m_A2)
        .Float("lu", &a.m_lu)
        .Float("lu0", &a.m_lu0)
        .Float("T", &a.m_T)
        .Float("P", &a.m_P);
    MeterFirstTail(lay, a);
    MeterSecond(lay, b, &b.m_compctype);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeLG10File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedRLCfg1Dlg& a = s->m_ledRLCfg1Dlg;
    CLedRLCfg2Dlg& b = s->m_ledRLCfg2Dlg;
    lay.Header("[QTVLG10 Config]");
    MeterFirstHead(lay, a);
    lay.Float("KK", &a.m_KK).Float("Tin", &a.m_Tin).Float("Tou", &a.m_Tou);
    MeterFirstTail(lay, a);
    MeterSecond(lay, b, nullptr);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeLG20File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedRjyCfg1Dlg& a = s->m_ledRjyCfg1Dlg;
    CLedRjyCfg2Dlg& b = s->m_ledRjyCfg2Dlg;
    ledsections::Alarms<false>(lay.Header("[QTVLG20 Config]").Section("[Level-1 Config]"), a, 4);
    lay.Int("pvdisp", &a.m_pvdisp)
        .Blank()
        .Section("[Level-2 Config]")
        .Int("signal", &b.m_signal)
        .Int("almtype1", &b.m_almtype1)
        .Int("almtype2", &b.m_almtype2)
        .Int("almtype3", &b.m_almtype3)
        .Int("almtype4", &b.m_almtype4)
        .Int("filter", &b.m_filter)
        .Int("addr", &b.m_addr)
        .Int("baud", &b.m_baud)
        .Int("prtalm", &b.m_prtalm)
        .Int("prttime", &b.m_prttime)
        .Int("unit", &b.m_unit)
        .Int("vunit", &b.m_vunit)
        .Int("munit", &b.m_munit)
        .Int("point", &b.m_point)
        .Int("vpoint", &b.m_vpoint)
        .Int("mpoint", &b.m_mpoint)
        .Int("kpoint", &b.m_kpoint)
        .Float("pb", &b.m_pb)
        .Float("pk", &b.m_pk)
        .Float("vb", &b.m_vb)
        .Float("vk", &b.m_vk)
        .Float("mb", &b.m_mb)
        .Float("mk", &b.m_mk)
        .Float("out1b", &b.m_out1b)
        .Float("out1k", &b.m_out1k)
        .Float("out2b", &b.m_out2b)
        .Float("out2k", &b.m_out2k)
        .Float("outlow", &b.m_outlow)
        .Float("outrange", &b.m_outrange)
        .Float("outlow2", &b.m_outlow2)
        .Float("outrange2", &b.m_outrange2)
        .Float("gzlow", &b.m_gzlow)
        .Float("gzhigh", &b.m_gzhigh)
        .Float("gzlow2", &b.m_gzlow2)
        .Float("gzhigh2", &b.m_gzhigh2)
        .Float("low", &b.m_low)
        .Float("range", &b.m_range);
    return lay;
}

LAYOUT_FILE_ROUTINES(LG00)
LAYOUT_FILE_ROUTINES(LG10)
LAYOUT_FILE_ROUTINES(LG20)
