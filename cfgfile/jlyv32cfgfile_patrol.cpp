// Files of the LED patrol meters: a system section and three sections of
// numbered blocks, one block per input channel, analog output and alarm
// output, carrying the per-channel arrays of the patrol pages. LJ00, LJ02
// and GL02 share one layout (16 channels over two input pages, 8 outputs,
// 16 alarms); the LJ40 has 4 channels, 4 outputs and 8 alarms.
#include "cfgfile/jlyv32cfgfile.h"

#include "cfgfile/layoutroutines.h"
#include "core/setcfgsheet.h"

namespace {

// The first fifteen keys of a channel block, from element k of the page's arrays.
template <class Page>
void ChannelKeys(CKvLayout& lay, Page& p, int k) {
    lay.Int("enable", &p.m_enable[k])
        .Int("signal", &p.m_signal[k])
        .Int("point", &p.m_point[k])
        .Int("unit", &p.m_unit[k])
        .Int("alg", &p.m_alg[k])
        .Int("filter", &p.m_filter[k])
        .Int("brkdis", &p.m_brkdis[k])
        .Float("pb", &p.m_pb[k])
        .Float("pk", &p.m_pk[k])
        .Float("galow", &p.m_galow[k])
        .Float("gahigh", &p.m_gahigh[k])
        .Float("low", &p.m_low[k])
        .Float("range", &p.m_range[k])
        .Float("aok", &p.m_aok[k])
        .Float("cutoff", &p.m_cutoff[k]);
}

// The channel blocks of an 8-channel page with its two alarms per channel. The file
// names both alarm values "alm2value": the first line is alarm 1's, the second alarm 2's.
void Channels8(CKvLayout& lay, CXjAi8Page& p, int firstNumber) {
    for (int k = 0; k < 8; ++k) {
        lay.Block("[CHAN %02d]", firstNumber + k);
        ChannelKeys(lay, p, k);
        lay.Int("alm1type", &p.m_alm1type[k])
            .Int("alm2type", &p.m_alm2type[k])
            .Float("alm2value", &p.m_alm1value[k])
            .Float("alm2value", &p.m_alm2value[k])
            .Float("alm1dband", &p.m_alm1dband[k])
            .Float("alm2dband", &p.m_alm2dband[k])
            .Blank();
    }
}

template <class Page>
void Outputs(CKvLayout& lay, Page& p) {
    lay.Page(&p).Section("[AO Config]");
    for (int i = 0; i < Page::kOutputs; ++i)
        lay.Block("[AO %02d]", i + 1)
            .Int("type", &p.m_type[i])
            .Int("signal", &p.m_signal[i])
            .Int("enable", &p.m_enable[i])
            .Float("outb", &p.m_outb[i])
            .Float("outk", &p.m_outk[i])
            .Float("outlow", &p.m_outlow[i])
            .Float("outrange", &p.m_outrange[i])
            .Blank();
}

template <class Page>
void Alarms(CKvLayout& lay, Page& p) {
    lay.Page(&p).Section("[ALM Config]");
    for (int i = 0; i < Page::kOutputs; ++i)
        lay.Block("[ALM %02d]", i + 1)
            .Int("almchan", &p.m_almchan[i])
            .Int("almtype", &p.m_almtype[i])
            .Int("almpoint", &p.m_almpoint[i])
            .Float("almvalue", &p.m_almvalue[i])
            .Float("almband", &p.m_almband[i])
            .Blank();
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeLJ00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedXjSysDlg& sys = s->m_ledXjSysDlg;
    lay.Header("[QTVLJ00-GL00 Config]")
        .Section("[Sys Config]")
        .Int("loc", &sys.m_loc)
        .Int("addr", &sys.m_addr)
        .Int("baud", &sys.m_baud)
        .Int("prtalm", &sys.m_prtalm)
        .Int("prttime", &sys.m_prttime)
        .Int("chantime", &sys.m_chantime)
        .Int("almmode", &sys.m_almmode)
        .Int("almrec", &sys.m_almrec)
        .Float("coldb", &sys.m_coldb)
        .Float("coldk", &sys.m_coldk)
        .Blank()
        .Section("[AI Config]");
    Channels8(lay, s->m_ledXjAiDlg, 1);
    Channels8(lay, s->m_ledXjAi2Dlg, 9);
    Outputs(lay, s->m_ledXjAoDlg);
    Alarms(lay, s->m_ledXjAlmDlg);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeLJ40File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    CLedXJ4SysDlg& sys = s->m_ledXJ4SysDlg;
    CLedXJ4AiDlg& ai = s->m_ledXJ4AiDlg;
    lay.Header("[QTVLJ40 Config]")
        .Section("[Sys Config]")
        .Int("loc", &sys.m_loc)
        .Int("addr", &sys.m_addr)
        .Int("baud", &sys.m_baud)
        .Int("prtalm", &sys.m_prtalm)
        .Int("prttime", &sys.m_prttime)
        .Int("almmode", &sys.m_almmode)
        .Float("coldb", &sys.m_coldb)
        .Float("coldk", &sys.m_coldk)
        .Int("caltype", &sys.m_caltype)
        .Int("calpoint", &sys.m_calpoint)
        .Blank()
        .Section("[AI Config]");
    for (int k = 0; k < CLedXJ4AiDlg::kColumns; ++k) {
        lay.Block("[CHAN %02d]", k + 1);
        ChannelKeys(lay, ai, k);
        lay.Blank();
    }
    Outputs(lay, s->m_ledXJ4AoDlg);
    Alarms(lay, s->m_ledXJ4AlmDlg);
    return lay;
}

LAYOUT_FILE_ROUTINES(LJ00)
LAYOUT_FILE_ROUTINES(LJ40)
