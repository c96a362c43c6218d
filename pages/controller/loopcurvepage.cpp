/*
 * Describes a loop's setpoint curve for exchange with the board and for lookup by record key.
 * DescribeLoop selects the loop, describes the head block of general settings, then gives each
 * segment its own select-and-window step. FindMember resolves the same key names to the curve's
 * members, so keys must stay alike in both.
 */
#include "pages/controller/loopcurvepage.h"

#include <cstring>

#include "pages/common/itemlabel.h"
#include "pages/common/segmentctrls.h"
#include "pages/controller/recordkeys.h"
#include "platform/ddx.h"

namespace {

// "回路2第5段设定值"
CItemLabel SegmentLabel(int loop, int seg, const char* name) {
    return ItemLabel("回路%d", loop + 1, ItemLabel("第%d段", seg + 1, name));
}

// The segment number of "SV07" or "T07" (prefix given), 0-based; -1 when the key is not one.
int SegmentOfKey(const char* key, const char* prefix) {
    const size_t n = std::strlen(prefix);
    // Exactly two digits must follow the prefix: "SV07" gives 7 and returns 6, while "SV7" and
    // "SV007" return -1, as does "SV00".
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
    // A null key has to stop here, because SegmentOfKey hands it to strncmp and strlen.
    if (ref || !key) return ref;
    if (const int s = SegmentOfKey(key, "SV"); s >= 0) ref.pFloat = &SV[s];
    else if (const int t = SegmentOfKey(key, "T"); t >= 0) ref.pInt = &T[t];
    return ref;
}

CLoopCurvePage::CLoopCurvePage(UINT idTemplate, int headRegs) : CLoopPage(idTemplate), m_nHeadRegs(headRegs) {}

const CListTable CLoopCurvePage::kPowerOnModes({"曲线停止", "曲线起始点", "测量值位置", "断电前位置"});
const CListTable CLoopCurvePage::kTimeUnits({"秒", "分", "时"});

void CLoopCurvePage::DescribeLoop(CPagePlan& plan, int n) {
    CLoopCurve& c = StoredCurve(n);
    auto ctrl = [this, n](int id) { return m_shownRecord.Ctrl(id, n); };
    const int C = m_nCurveReg;
    // The select register follows the head directly: with a head of 4 registers, E is C + 4, the
    // setpoint takes C + 5 and C + 6, and the time C + 7.
    const int E = C + m_nHeadRegs;  // segment select
    auto label = [n](const char* name) { return ItemLabel("回路%d", n + 1, name); };
    // The blocks below use the same addresses whatever n is, so the loop must be selected before
    // them.
    plan.Select(m_nSelReg, n);
    CRegBlock& head = plan.Block(C, m_nHeadRegs);
    head.List(C, c.Post, "Post", label("上电模式"), ctrl(kPowerOnId)).Entries(kPowerOnModes);
    head.Byte(C + 1, c.Start, "Start", label("起始段号"), ctrl(kStartSegmentId));
    head.Byte(C + 2, c.Loop, "Loop", label("循环段号"), ctrl(kLoopSegmentId));
    head.List(C + 3, c.Unit, "Unit", label("时间单位"), ctrl(kTimeUnitId)).Entries(kTimeUnits);
    DescribeHeadTail(head, c, n);
    plan.Loop(CLoopCurve::kSegments, [&](CPagePlan& item, int e) {
        CRegBlock& w = item.SelectWindow(E, 3, e);
        w.Float(E + 1, c.SV[e], ItemLabel("SV%02d", e + 1, ""), SegmentLabel(n, e, "设定值"), ctrl(SegmentSvCtrl(e)));
        w.Word(E + 3, c.T[e], ItemLabel("T%02d", e + 1, ""), SegmentLabel(n, e, "时间"), ctrl(SegmentTimeCtrl(e)));
    });
}

void CLoopCurvePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1087, m_btnRead);
    ExchangeLoopShown(pDX);
    // Stops at whichever is smaller, the records held or kMaxLoops; button ids must run
    // consecutively from kFirstLoopButton.
    for (int k = 0; k < RecordsHeld() && k < kMaxLoops; ++k) DDX_Control(pDX, kFirstLoopButton + k, m_btnLoop[k]);
}
