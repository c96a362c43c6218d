/*
 * Edits four alarms of a flow, each reached through a flow select followed by an alarm select.
 * SetRegisters sets both select registers for the recorder type and must come before Describe,
 * which derives its addresses from them. The contact boxes take a path of their own:
 * DoDataExchange attaches them and InitFlowControls fills them from the sheet's output count.
 */
#include "pages/flow/llv16almdlg.h"

#include "pages/common/listtable.h"
#include "platform/ddx.h"

namespace {
const char* const kAlarmNames[CLLV16AlmFlow::kAlarms] = {"流量下限", "流量上限", "热量下限", "热量上限"};
const CListTable kFlowInputs({"瞬时流量", "累积流量"});  // the flow alarms' (0 and 1)
const CListTable kHeatInputs({"瞬时热量", "累积热量"});  // the heat alarms' (2 and 3)
}  // namespace

// Element a of each array belongs to alarm a. Some arrays are unevenly spaced, so the ids cannot
// be computed from the first.
const int CLLV16AlmDlg::kFuncIds[Flow::kAlarms] = {1631, 1637, 1643, 1649};
const int CLLV16AlmDlg::kInputIds[Flow::kAlarms] = {1632, 1641, 1647, 1653};
const int CLLV16AlmDlg::kClearIds[Flow::kAlarms] = {1633, 1642, 1648, 1654};
const int CLLV16AlmDlg::kPointIds[Flow::kAlarms] = {1634, 1640, 1646, 1652};
const int CLLV16AlmDlg::kValueIds[Flow::kAlarms] = {1635, 1638, 1644, 1650};
const int CLLV16AlmDlg::kDBandIds[Flow::kAlarms] = {1636, 1639, 1645, 1651};

CLLV16AlmDlg::CLLV16AlmDlg() : CLLV16FlowRecords(IDD), m_nDoCount(1) { UseFlowTemplate(&Template); }

CLLV16AlmDlg::~CLLV16AlmDlg() = default;

void CLLV16AlmDlg::SetRegisters(const TypeRow& type) {
    m_nSelReg = RegisterOf(type, 77, 400);
    // 167 puts the alarm's fields at 168 to 175, 700 puts them at 701 to 708.
    m_nAlmReg = RegisterOf(type, 167, 700);
}

void CLLV16AlmDlg::Describe(CPagePlan& plan, int n, Flow& r, bool controls) {
    const int A = m_nAlmReg;
    plan.Select(m_nSelReg, n);
    // A is a local captured by reference, so the loop body has to run before Describe returns.
    plan.Loop(Flow::kAlarms, [&, n, controls](CPagePlan& item, int a) {
        auto ctl = [controls](const int* ids, int k) { return controls ? ids[k] : 0; };
        // "流量1" "流量下限" "报警功能": the alarm is an item known by its name.
        auto label = [n, a](const char* field) { return FlowLabel(n, CItemLabel::Unnumbered(kAlarmNames[a], field)); };
        Alarm& m = r.alm[a];
        CRegBlock& w = item.SelectWindow(A, 8, a);
        w.List(A + 1, m.AlmFunc, "AlmFunc", label("报警功能"), ctl(kFuncIds, a)).Entries({"关闭", "开启"});
        w.List(A + 2, m.Input, "Input", label("报警输入"), ctl(kInputIds, a)).Entries(a < 2 ? kFlowInputs : kHeatInputs);
        w.List(A + 3, m.AlmClear, "AlmClear", label("报警清零"), ctl(kClearIds, a)).Entries({"不清零", "清零"});
        w.List(A + 4, m.AlmPoint, "AlmPoint", label("报警触点"), ctl(kPointIds, a));
        // The floats take two registers each, A+5 and A+6, then A+7 and A+8, which end the window
        // of eight.
        w.Float(A + 5, m.AlmValue, "AlmValue", label("报警值"), ctl(kValueIds, a));
        w.Float(A + 7, m.AlmDBand, "AlmDBand", label("报警回差"), ctl(kDBandIds, a));
    });
}

void CLLV16AlmDlg::InitFlowControls() {
    // With three outputs the lists run from "无" to "DO03", so index k stands for output k.
    for (CComboBox& cb : m_cbPoint) FillNumbered(cb, "无", "DO%02d", m_nDoCount);
}

void CLLV16AlmDlg::DoDataExchange(CDataExchange* pDX) {
    for (int a = 0; a < Flow::kAlarms; ++a) DDX_Control(pDX, kPointIds[a], m_cbPoint[a]);
    CLLV16FlowRecords::DoDataExchange(pDX);
}
