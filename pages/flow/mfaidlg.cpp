/*
 * Supplies the signal and unit lists of a four-channel input page and adds one yes/no list, in
 * register 59, to what the inherited Channel describes for each channel.
 */
#include "pages/flow/mfaidlg.h"

#include "pages/flow/flowlists.h"
#include "pages/lcd/lcdailists.h"

// Index 0 is 通道1; indices 1 to 3 share the second list.
const CListTable& CMfAiDlg::SignalList(int ch) { return ch == 0 ? kFlowSignalList : kLcdSignalList; }

const CListTable& CMfAiDlg::UnitList() { return kFlowUnitList; }

CMfAiDlg::CMfAiDlg() : CFlowAiPage(IDD) { UseTemplate(&Template); }

CMfAiDlg::~CMfAiDlg() = default;

void CMfAiDlg::DescribeExchange(CPagePlan& plan) {
    plan.Loop(kChannels, [this](CPagePlan& item, int ch) {
        Channel(item, ch, nullptr, nullptr)
            .List(59, m_sumfunc[ch], "sumfunc", ItemLabel("通道%d", ch + 1, "累积功能"), kSumFuncCtrl[ch])
            .Entries(kYesNoList);
    });
}
