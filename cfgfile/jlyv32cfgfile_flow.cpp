// Files of the flow meters: the three-channel NW00 (also saved and loaded
// for the NW60, whose sheet shows only its alarm, shift-report and
// batch-control pages of these), the GK00 flow meter and the GK30
// natural-gas meter. A system, input, output and alarm section, then the
// metering-device, medium, composition, shift-report, payment, trade and
// batch-control sections as the family carries them.
#include "cfgfile/jlyv32cfgfile.h"

#include <string>

#include "cfgfile/lcdsections.h"
#include "core/setcfgsheet.h"

namespace {

// "[Sys Config]": the common keys, channel names 1..3 (and 4), then the display keys.
void FlowSysSection(CKvLayout& lay, CRegPage& s, bool channame4) {
    lcdsections::SysHead(lay, s);
    lay.Keys({"channame1", "channame2", "channame3"});
    if (channame4) lay.Key("channame4");
    lay.Keys({"autopage", "fp1line1", "fp1line2", "fp1line3", "fp1line4", "fp2line1", "fp2line2", "fp2line3",
              "fp2line4", "popage", "copy"});
}

// "[Coal Config]": the composition's components, one "x" line each, and an empty line.
void CompositionSection(CKvLayout& lay, CRegPage& page, int components) {
    lay.Fields(page).Section("[Coal Config]");
    for (int i = 0; i < components; ++i) lay.Key("x", i);
    lay.Blank();
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeNW00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    lay.Header("[QTVNW00 Config]");
    FlowSysSection(lay, s->m_MF3SysDlg, false);
    lcdsections::AiSection(lay, s->m_MF3AiDlg, 3, true);
    lcdsections::AoSection(lay, s->m_MF3AoDlg, 2, true);
    lcdsections::AlmSection(lay, s->m_MF3AlmDlg, 2);
    s->m_mfMeterDlg.DescribeMeterSection(lay);
    s->m_mfFluidDlg.DescribeFluidSection(lay);
    CompositionSection(lay, s->m_dlgCoalGas, CDlgCoalGas::kComponents);
    s->m_mfClassDlg.DescribeClassSection(lay);
    s->m_mfPayDlg.DescribePaySection(lay);
    s->m_mfTradeDlg.DescribeTradeSection(lay);
    s->m_MFCtrDlg.DescribeCtrlSection(lay);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeGK00File(bool gas) {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    lay.Header(gas ? "[QTVGK30 Config]" : "[QTVGK00 Config]");
    FlowSysSection(lay, s->m_mfSysDlg, true);
    lcdsections::AiSection(lay, s->m_mfAiDlg, 4, true, true);
    lcdsections::AoSection(lay, s->m_mfAoDlg, 4, true);
    lcdsections::AlmSection(lay, s->m_lcdLLAlmDlg, 6);
    s->m_mfMeterDlg.DescribeMeterSection(lay);
    s->m_mfFluidDlg.DescribeFluidSection(lay);
    if (gas)
        CompositionSection(lay, s->m_dlgFluidGasX, CDlgFluidGasX::kComponents);
    else
        CompositionSection(lay, s->m_dlgCoalGas, CDlgCoalGas::kComponents);
    s->m_mfClassDlg.DescribeClassSection(lay);
    if (!gas) s->m_mfPayDlg.DescribePaySection(lay);
    s->m_mfTradeDlg.DescribeTradeSection(lay);
    if (!gas) s->m_MFCtrDlg.DescribeCtrlSection(lay);
    return lay;
}
