// Files of the flow meters: the three-channel NW00 (also saved and loaded
// for the NW60, whose sheet shows only its alarm, shift-report and
// batch-control pages of these), the GK00 flow meter and the GK30
// natural-gas meter. A system, input, output and alarm section, then the
// metering-device, medium, composition, shift-report, payment, trade and
// batch-control sections as the family carries them.
#include "cfgfile/jlyv32cfgfile.h"

#include <string>

#include "core/setcfgsheet.h"

namespace {

// "[Sys Config]": the common keys, channel names 1..3 (and 4), then the display keys.
void FlowSysSection(CKvLayout& lay, CFlowSysPage& s, int* channame4) {
    lay.Section("[Sys Config]")
        .Float("coldb", &s.m_coldb)
        .Float("coldk", &s.m_coldk)
        .Int("addr", &s.m_addr)
        .Int("baud", &s.m_baud)
        .Int("printer", &s.m_printer)
        .Int("printint", &s.m_printint)
        .Int("starthour", &s.m_starthour)
        .Int("startminute", &s.m_startminute)
        .Int("almprint", &s.m_almprint)
        .Int("recint", &s.m_recint)
        .Int("channame1", &s.m_channame1)
        .Int("channame2", &s.m_channame2)
        .Int("channame3", &s.m_channame3);
    if (channame4) lay.Int("channame4", channame4);
    lay.Int("autopage", &s.m_autopage)
        .Int("fp1line1", &s.m_fp1line1)
        .Int("fp1line2", &s.m_fp1line2)
        .Int("fp1line3", &s.m_fp1line3)
        .Int("fp1line4", &s.m_fp1line4)
        .Int("fp2line1", &s.m_fp2line1)
        .Int("fp2line2", &s.m_fp2line2)
        .Int("fp2line3", &s.m_fp2line3)
        .Int("fp2line4", &s.m_fp2line4)
        .Int("popage", &s.m_popage)
        .Int("copy", &s.m_copy);
}

// "[AI Config]": one "[CHAN nn]" block per channel; sumfunc where the page has it.
template <int N>
void FlowAiSection(CKvLayout& lay, CFlowAiPage<N>& a, int* sumfunc) {
    lay.Section("[AI Config]");
    for (int i = 0; i < N; ++i) {
        lay.Block("[CHAN %02d]", i + 1)
            .Int("signal", &a.m_signal[i])
            .Int("unit", &a.m_unit[i])
            .Int("filter", &a.m_filter[i])
            .Int("point", &a.m_point[i])
            .Float("low", &a.m_low[i])
            .Float("range", &a.m_range[i])
            .Float("b", &a.m_b[i])
            .Float("k", &a.m_k[i])
            .Float("banglow", &a.m_banglow[i])
            .Float("bangrange", &a.m_bangrange[i])
            .Float("cutoff", &a.m_cutoff[i]);
        if (sumfunc) lay.Int("sumfunc", &sumfunc[i]);
        lay.Blank();
    }
}

// "[AO Config]": one "[AO nn]" block per output.
template <int N>
void FlowAoSection(CKvLayout& lay, CFlowAoPage<N>& a) {
    lay.Section("[AO Config]");
    for (int i = 0; i < N; ++i)
        lay.Block("[AO %02d]", i + 1)
            .Int("signal", &a.m_signal[i])
            .Int("type", &a.m_type[i])
            .Float("outlow", &a.m_outlow[i])
            .Float("outrange", &a.m_outrange[i])
            .Float("b", &a.m_b[i])
            .Float("k", &a.m_k[i])
            .Blank();
}

// "[ALM Config]": one "[ALM nn]" block per contact.
template <int N>
void FlowAlmSection(CKvLayout& lay, CFlowAlmPage<N>& a) {
    lay.Section("[ALM Config]");
    for (int i = 0; i < N; ++i)
        lay.Block("[ALM %02d]", i + 1)
            .Int("almchan", &a.m_almchan[i])
            .Int("almtype", &a.m_almtype[i])
            .Float("almvalue", &a.m_almvalue[i])
            .Float("almband", &a.m_almband[i])
            .Blank();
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
    FlowAiSection(lay, s->m_MF3AiDlg, nullptr);
    FlowAoSection(lay, s->m_MF3AoDlg);
    FlowAlmSection(lay, s->m_MF3AlmDlg);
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
    FlowAiSection(lay, s->m_mfAiDlg, s->m_mfAiDlg.m_sumfunc);
    FlowAoSection(lay, s->m_mfAoDlg);
    FlowAlmSection(lay, s->m_lcdLLAlmDlg);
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
