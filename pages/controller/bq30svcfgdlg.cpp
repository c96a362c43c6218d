/*
 * Describes a loop's set-point head and its 32 program segments, and binds them to one set of
 * controls that the loops share. DescribeLoop selects the loop, moves the head as one block and
 * then goes through the segments. The loop select must come first, because the segment registers
 * belong to the loop selected. DoDataExchange attaches the buttons and gives ExchangeLoopShown the
 * order of the controls.
 */
#include "pages/controller/bq30svcfgdlg.h"

#include <vector>

#include "pages/common/itemlabel.h"
#include "pages/controller/bqlists.h"
#include "platform/ddx.h"

BQ30SvCfgDlg::BQ30SvCfgDlg() : CBqLoopPage(IDD) { UseLoopTemplate(&Template); }

BQ30SvCfgDlg::~BQ30SvCfgDlg() = default;

void BQ30SvCfgDlg::DescribeLoop(CPagePlan& plan, int n) {
    BQ30SvLoop& r = m_loop[n];
    auto ctrl = [this, n](int id) { return m_shownRecord.Ctrl(id, n); };
    plan.Select(kLoopSelect, n);
    // Seven registers, 111 to 117; the set value is a float and fills 112 and 113.
    CRegBlock& b = plan.Block(111, 7);
    b.List(111, r.settype, nullptr, LoopLabel(n, "设定类型"), ctrl(kSetTypeCombo)).Entries(kBq30SetTypeList);
    b.Float(112, r.sv, nullptr, LoopLabel(n, "设定值"), ctrl(kSetValueEdit));
    b.List(114, r.powermode, nullptr, LoopLabel(n, "上电模式"), ctrl(kPowerModeCombo)).Entries(kBq30PowerModeList);
    b.List(115, r.timeunit, nullptr, LoopLabel(n, "时间单位"), ctrl(kTimeUnitCombo)).Entries(kBq30TimeUnitList);
    b.Byte(116, r.startseg, nullptr, LoopLabel(n, "起始段号"), ctrl(kStartSegmentEdit));
    b.Byte(117, r.cycleseg, nullptr, LoopLabel(n, "循环段号"), ctrl(kCycleSegmentEdit));
    // The body holds ctrl, a local of this method, by reference, so it must run before
    // DescribeLoop returns.
    plan.Loop(
        kSegments,
        [&r, n, &ctrl](CPagePlan& seg, int j) {
            // The window's 3 registers are 119 to 121. j counts from 0, so j = 4 is labelled as
            // segment 5.
            CRegBlock& w = seg.SelectWindow(kSegmentSelect, 3, j);
            w.Float(119, r.segsv[j], nullptr, LoopLabel(n, ItemLabel("第%d段", j + 1, "设定值")), ctrl(BqSegmentValueEdit(j)));
            w.Byte(121, r.segtime[j], nullptr, LoopLabel(n, ItemLabel("第%d段", j + 1, "时间")), ctrl(BqSegmentTimeEdit(j)));
        },
        plan.IsRead() ? CPagePlan::kEndLoop : CPagePlan::kStopAll);
}

void BQ30SvCfgDlg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1087, m_btnRead);
    for (int k = 0; k < kLoops; ++k) DDX_Control(pDX, LoopButton(k), m_btnLoop[k]);
    // The head as the page has always taken it, time unit last, then segment by segment.
    static const std::vector<int> order = [] {
        // Built on the first call and reused after that: 6 head controls and 2 for each of the 32
        // segments, 70 ids in all.
        std::vector<int> ctrls = {kSetTypeCombo, kSetValueEdit, kPowerModeCombo, kStartSegmentEdit, kCycleSegmentEdit,
                                  kTimeUnitCombo};
        for (int j = 0; j < kSegments; ++j) ctrls.insert(ctrls.end(), {BqSegmentValueEdit(j), BqSegmentTimeEdit(j)});
        return ctrls;
    }();
    ExchangeLoopShown(pDX, order);
}
