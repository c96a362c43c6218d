// Files of the LED PID regulators RD00 and RD01: two sections, the first
// and the second menu page. The two types name and order some keys apart.
#include "cfgfile/jlyv32cfgfile.h"

#include <string>

#include "cfgfile/ledsections.h"
#include "core/setcfgsheet.h"

namespace {

// Set value, measuring input and alarm types up to the unit: alike in both types.
void SecondMenuHead(CKvLayout& lay, CRegPage& b) {
    lay.Fields(b).Keys({"SV", "signal1", "point1", "almtype1", "almtype2", "almtype3", "almtype4", "alg1", "filter1",
                        "addr", "baud", "prtalm", "prttime", "unit", "functype"});
}

// From the retransmission range to the end of the second input.
void SecondMenuTail(CKvLayout& lay, CRegPage& b) {
    lay.Fields(b).Keys({"outlow2", "outrange2", "galow1", "gahigh1", "gzlow1", "gzhigh1", "low1", "range1", "cutoff1", "signal2",
              "point2", "filter2", "pb2", "pk2", "gzlow2", "gzhigh2", "low2", "range2"});
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeRD00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedPid1Cfg2Dlg& b = s->m_ledPid1Cfg2Dlg;
    ledsections::Alarms(lay.Header("[QTVRD00 Config]").Section("[Level-1 Config]"), s->m_ledPid1Cfg1Dlg, 4, true);
    lay.Keys({"P1", "I1", "D1", "T1", "SF", "T2", "auto"}).Blank().Section("[Level-2 Config]");
    SecondMenuHead(lay, b);
    lay.Keys({"hcmode", "outmode", "outmode2", "piddis", "pgain", "ctrltype"});
    ledsections::ValveKeys(lay, b, true);
    ledsections::OutputShifts(lay, b, false);
    SecondMenuTail(lay, b);
    lay.Key("mandband");
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeRD01File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedPidCfg2Dlg& b = s->m_ledPidCfg2Dlg;
    ledsections::Alarms(lay.Header("[QTVRD01 Config]").Section("[Level-1 Config]"), s->m_ledPidCfg1Dlg, 4, true);
    lay.Keys({"P", "I", "D", "T0", "T1", "auto", "SF"}).Blank().Section("[Level-2 Config]");
    SecondMenuHead(lay, b);
    lay.Keys({"outmode", "piddis", "pidtype", "ctrltype", "vtype"});
    ledsections::ValveKeys(lay, b, true);
    ledsections::OutputShifts(lay, b, true);  // the retransmission output's shift first here
    SecondMenuTail(lay, b);
    return lay;
}
