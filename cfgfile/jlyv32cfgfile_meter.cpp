// Files of the LED flow, heat and volume meters LG00, LG10 and LG20: two
// sections, the first and the second menu page.
#include "cfgfile/jlyv32cfgfile.h"

#include "cfgfile/ledsections.h"
#include "core/setcfgsheet.h"

namespace {

// The first sections of the flow and heat meters up to "K4".
void MeterFirstHead(CKvLayout& lay, CRegPage& a) {
    ledsections::Alarms(lay.Section("[Level-1 Config]"), a, 2);
    lay.Keys({"K1", "K2", "K3", "K4"});
}

void MeterFirstTail(CKvLayout& lay, CRegPage& a) { lay.Fields(a).Keys({"pvdisp", "fqsel"}).Blank(); }

// The second section of the flow and heat meters; compctype only on the flow meter.
void MeterSecond(CKvLayout& lay, CRegPage& b, bool compctype) {
    lay.Section("[Level-2 Config]").Fields(b).Keys({"comptype", "almtype1", "almtype2"});
    if (compctype) lay.Key("compctype");
    lay.Keys({"addr", "baud", "flowtimeunit", "fsumpoint", "flowpoint", "heattimeunit", "hsumpoint",
              "heatpoint", "point1", "point2", "point3", "filter", "signal1", "signal2", "signal3", "pb1",
              "pk1", "pb2", "pk2", "pb3", "pk3", "out1b", "out1k", "out2b", "out2k", "outlow", "outrange",
              "comppa", "low1", "range1", "low2", "range2", "low3", "range3", "cutoff", "unit1", "unit2",
              "unit3", "flowunit", "heatunit", "prtalm", "prttime", "compktype", "chanin1", "chanin2"});
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeLG00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    lay.Header("[QTVLG00 Config]");
    MeterFirstHead(lay, s->m_ledLLCfg1Dlg);
    lay.Keys({"A1", "A2", "lu", "lu0", "T", "P"});
    MeterFirstTail(lay, s->m_ledLLCfg1Dlg);
    MeterSecond(lay, s->m_ledLLCfg2Dlg, true);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeLG10File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    lay.Header("[QTVLG10 Config]");
    MeterFirstHead(lay, s->m_ledRLCfg1Dlg);
    lay.Keys({"KK", "Tin", "Tou"});
    MeterFirstTail(lay, s->m_ledRLCfg1Dlg);
    MeterSecond(lay, s->m_ledRLCfg2Dlg, false);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeLG20File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    ledsections::Alarms(lay.Header("[QTVLG20 Config]").Section("[Level-1 Config]"), s->m_ledRjyCfg1Dlg, 4);
    lay.Key("pvdisp").Blank().Section("[Level-2 Config]").Fields(s->m_ledRjyCfg2Dlg);
    lay.Keys({"signal", "almtype1", "almtype2", "almtype3", "almtype4", "filter", "addr", "baud", "prtalm",
              "prttime", "unit", "vunit", "munit", "point", "vpoint", "mpoint", "kpoint", "pb", "pk", "vb",
              "vk", "mb", "mk", "out1b", "out1k", "out2b", "out2k", "outlow", "outrange", "outlow2",
              "outrange2", "gzlow", "gzhigh", "gzlow2", "gzhigh2", "low", "range"});
    return lay;
}
