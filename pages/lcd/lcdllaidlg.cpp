/*
 * Exchanges the input settings of four channels, looping over the channels with one
 * select-register window for each. The constructor gives the members defined starting values, and
 * kControls maps each field and channel to its control.
 */
#include "pages/lcd/lcdllaidlg.h"

#include "pages/common/listtable.h"
#include "pages/lcd/lcdailists.h"

CLcdLLAiDlg::CLcdLLAiDlg() : CLcdAiPage(IDD) {
    UseTemplate(&Template);
    for (int i = 0; i < 4; ++i) {
        // -1 means no list entry is chosen, which differs from 0, the first entry.
        m_signal[i] = m_unit[i] = m_sumfunc[i] = -1;
        m_filter[i] = 0;
        m_low[i] = m_range[i] = m_banglow[i] = m_bangrange[i] = m_cutoff[i] = 0.0f;
    }
}

CLcdLLAiDlg::~CLcdLLAiDlg() = default;

// No decimal point: the floats start at 44, the totalising flag ends the window.
void CLcdLLAiDlg::DescribeExchange(CPagePlan& plan) {
    plan.Loop(kChannels, [this](CPagePlan& item, int i) {
        // The loop index goes to the select register, so the same addresses 41..54 reach a
        // different channel on each pass.
        CRegBlock& w = item.SelectWindow(kSelectReg, kWindow, i);
        w.List(41, m_signal[i], "signal", Label(i, kSignal), kControls[kSignal][i]).Entries(kLcdFlowSignalList);
        w.List(42, m_unit[i], "unit", Label(i, kUnit), kControls[kUnit][i]).Entries(kLcdUnitList);
        w.Byte(43, m_filter[i], "filter", Label(i, kFilter), kControls[kFilter][i]);
        // Each float takes two registers, hence the steps 44, 46, 48, 50, 52 and the flag at 54.
        w.Float(44, m_low[i], "low", Label(i, kLow), kControls[kLow][i]);
        w.Float(46, m_range[i], "range", Label(i, kRange), kControls[kRange][i]);
        w.Float(48, m_banglow[i], "banglow", Label(i, kBangLow), kControls[kBangLow][i]);
        w.Float(50, m_bangrange[i], "bangrange", Label(i, kBangRange), kControls[kBangRange][i]);
        w.Float(52, m_cutoff[i], "cutoff", Label(i, kCutoff), kControls[kCutoff][i]);
        w.List(54, m_sumfunc[i], "sumfunc", Label(i, kSumFunc), kControls[kSumFunc][i]).Entries(kYesNoList);
    });
}
