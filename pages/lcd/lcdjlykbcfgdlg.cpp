/*
 * Exchanges the trim values of the inputs and outputs and fits the page to instruments with three
 * channels. ChannelsPerLoop sets both the exchange numbering and the hiding of the fourth rows, so
 * the two agree. Page entries keep fixed places, inputs from 0 and outputs from 4, while the
 * instrument's output channels follow directly after its inputs.
 */
#include "pages/lcd/lcdjlykbcfgdlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "platform/ddx.h"

CLcdJlyKbCfgDlg::CLcdJlyKbCfgDlg() : CLcdKbPage(IDD, {0, 1, 2, 3, 4, 5, 6, 7}) {
    UseTemplate(&Template);
}

CLcdJlyKbCfgDlg::~CLcdJlyKbCfgDlg() = default;

// The row's channel count serves for inputs and outputs alike; types without the recorder flag use
// 4.
int CLcdJlyKbCfgDlg::ChannelsPerLoop() const {
    const TypeRow& type = Type();
    return (type.lcdPages & kLcdRecorderLists) != 0 ? type.counts.channels : 4;
}

// Inputs first, then outputs; a failure in the input loop ends only that loop.
void CLcdJlyKbCfgDlg::DescribeExchange(CPagePlan& plan) {
    const int n = ChannelsPerLoop();
    plan.Loop(n, [this](CPagePlan& item, int c) { DescribeEntry(item, c, c); }, CPagePlan::kEndLoop);
    // The second argument is the instrument's channel, the third the page's entry. With n = 3 the
    // first output is channel 3 but entry 4; with n = 4 the two numbers coincide.
    plan.Loop(n, [this, n](CPagePlan& item, int c) { DescribeEntry(item, n + c, 4 + c); }, CPagePlan::kStopAll);
}

void CLcdJlyKbCfgDlg::DoDataExchange(CDataExchange* pDX) {
    CLcdKbPage::DoDataExchange(pDX);
    DDX_Control(pDX, kInput4Label, m_stcInput4);
    DDX_Control(pDX, kOutput4Label, m_stcOutput4);
    // Entry 3 is the fourth input and entry 7 the fourth output, the rows OnInitDialog may hide.
    DDX_Control(pDX, ZeroControl(3), m_edtInputZero4);
    DDX_Control(pDX, SpanControl(3), m_edtInputSpan4);
    DDX_Control(pDX, ZeroControl(7), m_edtOutputZero4);
    DDX_Control(pDX, SpanControl(7), m_edtOutputSpan4);
}

BOOL CLcdJlyKbCfgDlg::OnInitDialog() {
    CLcdKbPage::OnInitDialog();
    if (ChannelsPerLoop() == 3) {
        for (CWnd* w : {static_cast<CWnd*>(&m_stcInput4), static_cast<CWnd*>(&m_stcOutput4),
                        static_cast<CWnd*>(&m_edtInputZero4), static_cast<CWnd*>(&m_edtInputSpan4),
                        static_cast<CWnd*>(&m_edtOutputZero4), static_cast<CWnd*>(&m_edtOutputSpan4)})
            w->ShowWindow(SW_HIDE);
    }
    UpdateData(FALSE);
    return TRUE;
}
