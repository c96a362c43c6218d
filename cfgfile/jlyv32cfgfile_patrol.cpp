// Files of the LED patrol meters: a system section and three sections of
// numbered blocks, one block per input channel, analog output and alarm
// output, carrying the per-channel arrays of the patrol pages. LJ00, LJ02
// and GL02 share one layout (16 channels over two input pages, 8 outputs,
// 16 alarms); the LJ40 has 4 channels, 4 outputs and 8 alarms.
#include "cfgfile/jlyv32cfgfile.h"

#include "core/setcfgsheet.h"

namespace {

// The first fifteen keys of a channel block: channel k of the page.
void ChannelKeys(CKvLayout& lay, CRegPage& p, int k) {
    lay.Fields(p).Keys({"enable", "signal", "point", "unit", "alg", "filter", "brkdis", "pb", "pk", "galow", "gahigh",
                        "low", "range", "aok", "cutoff"},
                       k);
}

// The channel blocks of an 8-channel page with its two alarms per channel. The file
// names both alarm values "alm2value": the first line is alarm 1's, the second alarm 2's.
void Channels8(CKvLayout& lay, CXjAi8Page& p, int firstNumber) {
    for (int k = 0; k < 8; ++k) {
        lay.Block("[CHAN %02d]", firstNumber + k);
        ChannelKeys(lay, p, k);
        lay.Keys({"alm1type", "alm2type"}, k).Key("alm2value", 2 * k).Key("alm2value", 2 * k + 1);
        lay.Keys({"alm1dband", "alm2dband"}, k).Blank();
    }
}

void Outputs(CKvLayout& lay, CRegPage& p, int outputs) {
    lay.Fields(p).Section("[AO Config]");
    for (int i = 0; i < outputs; ++i)
        lay.Block("[AO %02d]", i + 1).Keys({"type", "signal", "enable", "outb", "outk", "outlow", "outrange"}, i).Blank();
}

void Alarms(CKvLayout& lay, CRegPage& p, int outputs) {
    lay.Fields(p).Section("[ALM Config]");
    for (int i = 0; i < outputs; ++i)
        lay.Block("[ALM %02d]", i + 1).Keys({"almchan", "almtype", "almpoint", "almvalue", "almband"}, i).Blank();
}

}  // namespace

CKvLayout CJlyV32CfgFile::DescribeLJ00File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    lay.Header("[QTVLJ00-GL00 Config]").Section("[Sys Config]").Fields(s->m_ledXjSysDlg);
    lay.Keys({"loc", "addr", "baud", "prtalm", "prttime", "chantime", "almmode", "almrec", "coldb", "coldk"});
    lay.Blank().Section("[AI Config]");
    Channels8(lay, s->m_ledXjAiDlg, 1);
    Channels8(lay, s->m_ledXjAi2Dlg, 9);
    Outputs(lay, s->m_ledXjAoDlg, CLedXjAoDlg::kOutputs);
    Alarms(lay, s->m_ledXjAlmDlg, CLedXjAlmDlg::kOutputs);
    return lay;
}

CKvLayout CJlyV32CfgFile::DescribeLJ40File() {
    CKvLayout lay;
    CSetCfgSheet* s = Sheet();
    if (!s) return lay;
    lay.Header("[QTVLJ40 Config]").Section("[Sys Config]").Fields(s->m_ledXJ4SysDlg);
    lay.Keys({"loc", "addr", "baud", "prtalm", "prttime", "almmode", "coldb", "coldk", "caltype", "calpoint"});
    lay.Blank().Section("[AI Config]");
    for (int k = 0; k < CLedXJ4AiDlg::kColumns; ++k) {
        lay.Block("[CHAN %02d]", k + 1);
        ChannelKeys(lay, s->m_ledXJ4AiDlg, k);
        lay.Blank();
    }
    Outputs(lay, s->m_ledXJ4AoDlg, CLedXJ4AoDlg::kOutputs);
    Alarms(lay, s->m_ledXJ4AlmDlg, CLedXJ4AlmDlg::kOutputs);
    return lay;
}
