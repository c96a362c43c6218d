#include "pages/controller/bq30svcfgdlg.h"

#include "pages/common/itemlabel.h"
#include "pages/controller/bqlists.h"
#include "platform/ddx.h"

BQ30SvCfgDlg::BQ30SvCfgDlg() : CBqLoopPage(IDD) {
    UseTemplate(&Template);
    ShowLoop(0);
}

BQ30SvCfgDlg::~BQ30SvCfgDlg() = default;

void BQ30SvCfgDlg::ShowLoop(int n) {
    if (n >= 0 && n < kLoops) m_shown = m_loop[n];
}

void BQ30SvCfgDlg::StoreLoop(int n) {
    if (n >= 0 && n < kLoops) m_loop[n] = m_shown;
}

void BQ30SvCfgDlg::DescribeLoop(CPagePlan& plan, int n) {
    BQ30SvLoop& r = m_loop[n];
    plan.Select(kLoopSelect, n);
    CRegBlock& b = plan.Block(111, 7);
    b.List(111, r.settype, nullptr, LoopLabel(n, "设定类型"), 0);
    b.Float(112, r.sv, nullptr, LoopLabel(n, "设定值"), 0);
    b.List(114, r.powermode, nullptr, LoopLabel(n, "上电模式"), 0);
    b.List(115, r.timeunit, nullptr, LoopLabel(n, "时间单位"), 0);
    b.Byte(116, r.startseg, nullptr, LoopLabel(n, "起始段号"), 0);
    b.Byte(117, r.cycleseg, nullptr, LoopLabel(n, "循环段号"), 0);
    plan.Loop(
        kSegments,
        [&r, n](CPagePlan& seg, int j) {
            CRegBlock& w = seg.SelectWindow(kSegmentSelect, 3, j);
            w.Float(119, r.segsv[j], nullptr, LoopLabel(n, ItemLabel("第%d段", j + 1, "设定值")), 0);
            w.Byte(121, r.segtime[j], nullptr, LoopLabel(n, ItemLabel("第%d段", j + 1, "时间")), 0);
        },
        plan.IsRead() ? CPagePlan::kEndLoop : CPagePlan::kStopAll);
}

void BQ30SvCfgDlg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1087, m_btnRead);
    for (int k = 0; k < kLoops; ++k) DDX_Control(pDX, LoopButton(k), m_btnLoop[k]);
    DDX_Text(pDX, 1658, m_strCurLoop);
    ExchangeList(pDX, 1081, m_shown.settype);
    DDX_Text(pDX, 1099, m_shown.sv);
    ExchangeList(pDX, 1082, m_shown.powermode);
    DDX_Text(pDX, 1102, m_shown.startseg);
    DDX_Text(pDX, 1101, m_shown.cycleseg);
    ExchangeList(pDX, 1080, m_shown.timeunit);
    for (int j = 0; j < kSegments; ++j) {
        DDX_Text(pDX, BqSegmentValueEdit(j), m_shown.segsv[j]);
        DDX_Text(pDX, BqSegmentTimeEdit(j), m_shown.segtime[j]);
    }
}
