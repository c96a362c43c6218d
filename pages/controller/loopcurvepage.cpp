#include "pages/controller/loopcurvepage.h"

#include <cstring>

#include "pages/common/itemlabel.h"
#include "pages/common/segmentctrls.h"
#include "pages/controller/recordkeys.h"
#include "platform/ddx.h"
#include "pages/controller/looptemplate.h"
#include "platform/dlglayout.h"

namespace {

// "回路2第5段设定值"
CItemLabel SegmentLabel(int loop, int seg, const char* name) {
    return ItemLabel("回路%d", loop + 1, ItemLabel("第%d段", seg + 1, name));
}

// The segment number of "SV07" or "T07" (prefix given), 0-based; -1 when the key is not one.
int SegmentOfKey(const char* key, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (std::strncmp(key, prefix, n) != 0 || std::strlen(key) != n + 2) return -1;
    const char hi = key[n], lo = key[n + 1];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return -1;
    const int seg = (hi - '0') * 10 + (lo - '0');
    return seg >= 1 && seg <= CLoopCurve::kSegments ? seg - 1 : -1;
}

}  // namespace

CRegMemberRef CLoopCurve::FindMember(const char* key) {
    CRegMemberRef ref = FindRecordKey(key, {{"Post", &Post, nullptr}, {"Start", &Start, nullptr},
                                            {"Loop", &Loop, nullptr}, {"Unit", &Unit, nullptr}});
    if (ref || !key) return ref;
    if (const int s = SegmentOfKey(key, "SV"); s >= 0) ref.pFloat = &SV[s];
    else if (const int t = SegmentOfKey(key, "T"); t >= 0) ref.pInt = &T[t];
    return ref;
}

CLoopCurvePage::CLoopCurvePage(UINT idTemplate, int headRegs) : CLoopPage(idTemplate), m_nHeadRegs(headRegs) {}

void CLoopCurvePage::DescribeLoop(CPagePlan& plan, int n) { DescribeCurve(plan, StoredCurve(n), n); }

void CLoopCurvePage::DescribeCurve(CPagePlan& plan, CLoopCurve& c, int n) {
    const int C = m_nCurveReg;
    const int E = C + m_nHeadRegs;  // segment select
    auto label = [n](const char* name) { return ItemLabel("回路%d", n + 1, name); };
    plan.Select(m_nSelReg, n);
    CRegBlock& head = plan.Block(C, m_nHeadRegs);
    head.List(C, c.Post, "Post", label("上电模式"), 1082);
    head.Byte(C + 1, c.Start, "Start", label("起始段号"), 1102);
    head.Byte(C + 2, c.Loop, "Loop", label("循环段号"), 1101);
    head.List(C + 3, c.Unit, "Unit", label("时间单位"), 1080);
    DescribeHeadTail(head, c, n);
    plan.Loop(CLoopCurve::kSegments, [&](CPagePlan& item, int e) {
        CRegBlock& w = item.SelectWindow(E, 3, e);
        w.Float(E + 1, c.SV[e], ItemLabel("SV%02d", e + 1, ""), SegmentLabel(n, e, "设定值"), SegmentSvCtrl(e));
        w.Word(E + 3, c.T[e], ItemLabel("T%02d", e + 1, ""), SegmentLabel(n, e, "时间"), SegmentTimeCtrl(e));
    });
}

void CLoopCurvePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1087, m_btnRead);
    DDX_Text(pDX, 1658, m_strCurLoop);
    CPagePlan shown(CPagePlan::kRead);
    DescribeCurve(shown, ShownCurve(), m_nCurLoop);
    shown.ForEachField([this, pDX](const CRegField& f) { f.Exchange(pDX, &Snapshot()); });
    for (int k = 0; k < RecordsHeld() && k < kMaxLoops; ++k) DDX_Control(pDX, kFirstLoopButton + k, m_btnLoop[k]);
}

DlgTemplate CLoopCurvePage::Template(UINT id, int loops, bool hysteresis) {
    DlgTemplate t;
    t.id = id;
    t.caption = "设定曲线";
    AddLoopButtons(t, loops);
    auto label = [](const char* text) { return Label(text).At(0, 0, 36, 8); };
    auto edit = [](int ctrl) { return EditBox(ctrl).At(0, 0, 44, 12); };
    auto list = [](int ctrl, std::vector<CString> items) { return DropList(ctrl, std::move(items)).At(0, 0, 60, 80); };
    DlgLayout head(t, 57, 21);
    head.Line({label("上电模式"), list(1082, {"曲线停止", "曲线起始点", "测量值位置", "断电前位置"}), label("时间单位"),
               list(1080, {"秒", "分", "时"})});
    std::vector<DlgControl> second = {label("起始段号"), edit(1102), label("循环段号"), edit(1101)};
    if (hysteresis) {
        second.push_back(label("分段回差"));
        second.push_back(edit(1103));
    }
    head.Line(second);
    const int top = 21 + 2 * 16 + 6;
    constexpr int kRows = CLoopCurve::kSegments / 3;
    for (int col = 0; col < 3; ++col) {
        DlgGrid g;
        g.rows = kRows;
        g.cols = 2;
        g.cellWidth = 44;
        g.cellHeight = 12;
        g.rowLabelWidth = 12;
        g.columnTitles = {"设定值", "时间"};
        const int first = col * kRows;
        for (int r = 0; r < kRows; ++r) g.rowLabels.push_back(CString::Formatted("%d", first + r + 1));
        g.cell = [first](int r, int c) { return EditBox(c == 0 ? SegmentSvCtrl(first + r) : SegmentTimeCtrl(first + r)); };
        DlgLayout(t, 57 + col * 116, top).Grid(g);
    }
    DlgLayout buttons(t, 57, top + 12 + kRows * 14 + 8);
    buttons.Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40);
    buttons.Fit();
    return t;
}
