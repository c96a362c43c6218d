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
void FlowSysSection(CKvLayout& lay, CFlowSysPage& s, int* channame4) {
    lcdsections::SysHead(lay, s);
    lay.Int("channame1", &s.m_channame1).Int("channame2", &s.m_channame2).Int("channame3", &s.m_channame3);
    if (channame4) lay.Int("channame4", channame4);
    lay.Int("autopage", &s.m_autopage);
    int* const lines[] = {&s.m_fp1line1, &s.m_fp1line2, &s.m_fp1line3, &s.m_fp1line4,
                          &s.m_fp2line1, &s.m_fp2line2, &s.m_fp2line3, &s.m_fp2line4};
    for (int i = 0; i < 8; ++i) lay.Int(("fp" + std::to_string(i / 4 + 1) + "line" + std::to_string(i % 4 + 1)).c_str(), lines[i]);
    lay.Int("popage", &s.m_popage).Int("copy", &s.m_copy);
}

// "[Coal Config]": the composition's components, one "x" line each, and an empty line.
void CompositionSection(CKvLayout& lay, float* x, int components) {
    lay.Section("[Coal Config]");
    for (int i = 0; i < components; ++i) lay.Float("x", &x[i]);
    lay.Blank();
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeNW00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    lay.Header("[QTVNW00 Config]");
    FlowSysSection(lay, s->m_MF3SysDlg, nullptr);
    lcdsections::AiSection<true>(lay, s->m_MF3AiDlg, 3);
    lcdsections::AoSection<true>(lay, s->m_MF3AoDlg, 2);
    lcdsections::AlmSection(lay, s->m_MF3AlmDlg, 2);
    s->m_mfMeterDlg.DescribeMeterSection(lay);
    s->m_mfFluidDlg.DescribeFluidSection(lay);
    CompositionSection(lay, s->m_dlgCoalGas.m_x, CDlgCoalGas::kComponents);
    s->m_mfClassDlg.DescribeClassSection(lay);
    s->m_mfPayDlg.DescribePaySection(lay);
    s->m_mfTradeDlg.DescribeTradeSection(lay);
    s->m_MFCtrDlg.DescribeCtrlSection(lay);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeGK00File(int model) {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    const bool gas = model == 30;
    lay.Header(gas ? "[QTVGK30 Config]" : "[QTVGK00 Config]");
    FlowSysSection(lay, s->m_mfSysDlg, &s->m_mfSysDlg.m_channame4);
    lcdsections::AiSection<true>(lay, s->m_mfAiDlg, 4, s->m_mfAiDlg.m_sumfunc);
    lcdsections::AoSection<true>(lay, s->m_mfAoDlg, 4);
    lcdsections::AlmSection(lay, s->m_lcdLLAlmDlg, 6);
    s->m_mfMeterDlg.DescribeMeterSection(lay);
    s->m_mfFluidDlg.DescribeFluidSection(lay);
    if (gas)
        CompositionSection(lay, s->m_dlgFluidGasX.m_x, CDlgFluidGasX::kComponents);
    else
        CompositionSection(lay, s->m_dlgCoalGas.m_x, CDlgCoalGas::kComponents);
    s->m_mfClassDlg.DescribeClassSection(lay);
    if (!gas) s->m_mfPayDlg.DescribePaySection(lay);
    s->m_mfTradeDlg.DescribeTradeSection(lay);
    if (!gas) s->m_MFCtrDlg.DescribeCtrlSection(lay);
    return lay;
}

int CJlyV32CfgFile::LoadNW00File(CCfgReader& r, int) { return ReadLayout(DescribeNW00File(), r); }
int CJlyV32CfgFile::SaveNW00File(CCfgWriter& w, int) { return WriteLayout(DescribeNW00File(), w); }
int CJlyV32CfgFile::LoadGK00File(CCfgReader& r, int model) { return ReadLayout(DescribeGK00File(model), r); }
int CJlyV32CfgFile::SaveGK00File(CCfgWriter& w, int model) { return WriteLayout(DescribeGK00File(model), w); }
