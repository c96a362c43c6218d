/*
 * Describes four alarms for each control loop and binds those of the loop shown to the page's
 * controls. InitLoopControls picks the loop-select and alarm-select registers from the device
 * type; DescribeLoop then builds its addresses on them, so they must be set before an exchange.
 * Each alarm of each loop has its own record, and only the loop shown gets controls.
 */
#include "pages/controller/pidv16almdlg.h"

#include "pages/common/contactlist.h"
#include "pages/common/itemlabel.h"
#include "pages/controller/pidv16ctrldlg.h"
#include "pages/controller/recordkeys.h"
#include "pages/common/listtable.h"
#include "platform/ddx.h"

namespace {

const CListTable kOffOn({"关闭", "开启"});
const CListTable kAlarmTypes({"偏差内", "偏差外", "下偏差", "上偏差", "输出下限", "输出上限", "曲线停止", "环路断线"});

// "回路2报警3报警类型"
CItemLabel AlarmLabel(int loop, int alarm, const char* name) {
    // Both indices are 0-based and shown from 1; the alarm label is nested in the loop label, so a
    // message names both.
    return ItemLabel("回路%d", loop + 1, ItemLabel("报警%d", alarm + 1, name));
}

}  // namespace

CRegMemberRef CPidV16AlmDlg::Alarm::FindMember(const char* key) {
    // Each row fills one of the two pointers, the first for an int member and the second for a
    // float, and leaves the other null.
    return FindRecordKey(key, {{"Func", &Func, nullptr},
                               {"Type", &Type, nullptr},
                               {"AlmPoint", &AlmPoint, nullptr},
                               {"AlmValue", nullptr, &AlmValue},
                               {"AlmDBand", nullptr, &AlmDBand}});
}

// The ids of alarm 4 do not continue the run of the first three (1659 follows 1673 in the type
// row), so a control must be looked up in these tables and not computed from the alarm number.
const int CPidV16AlmDlg::kFuncCtrl[kAlarms] = {1667, 1668, 1669, 1670};
const int CPidV16AlmDlg::kTypeCtrl[kAlarms] = {1671, 1672, 1673, 1659};
const int CPidV16AlmDlg::kPointCtrl[kAlarms] = {1674, 1675, 1676, 1661};
const int CPidV16AlmDlg::kValueCtrl[kAlarms] = {1677, 1678, 1679, 1662};
const int CPidV16AlmDlg::kDBandCtrl[kAlarms] = {1680, 1681, 1682, 1663};

CPidV16AlmDlg::CPidV16AlmDlg() : CLoopPage(IDD) { UseLoopTemplate(&Template); }

CPidV16AlmDlg::~CPidV16AlmDlg() = default;

int CPidV16AlmDlg::AlarmSelectRegister(const TypeRow& type) {
    const int loopSel = CPidV16CtrlDlg::SelectRegister(type);
    // The alarm register follows from the loop register, which keeps the two on the same map: 77
    // gives 101 and 400 gives 460. A type without loops has loop register 0 and gets 0 here as
    // well.
    return loopSel == 77 ? 101 : loopSel == 400 ? 460 : 0;
}

void CPidV16AlmDlg::DescribeLoop(CPagePlan& plan, int n) {
    Alarm* alm = m_loop[n].alm;
    auto ctrl = [this, n](int id) { return m_shownRecord.Ctrl(id, n); };
    const int A = m_nAlmSelReg;
    // Reading: the loop, then per alarm its select and its seven registers. Writing: the loop,
    // then per alarm one request of the alarm number and its registers.
    plan.Select(m_nSelReg, n);
    plan.Loop(kAlarms, [&](CPagePlan& item, int k) {
        Alarm& a = alm[k];
        // The seven registers are three lists of one register each and two floats of two: A + 1 to
        // A + 3, then A + 4 and A + 6, ending at A + 7. A field added here must also widen the
        // window.
        CRegBlock& w = item.SelectWindow(A, 7, k);
        w.List(A + 1, a.Func, "Func", AlarmLabel(n, k, "报警功能"), ctrl(kFuncCtrl[k])).Entries(kOffOn);
        w.List(A + 2, a.Type, "Type", AlarmLabel(n, k, "报警类型"), ctrl(kTypeCtrl[k])).Entries(kAlarmTypes);
        w.List(A + 3, a.AlmPoint, "AlmPoint", AlarmLabel(n, k, "报警触点"), ctrl(kPointCtrl[k]));
        w.Float(A + 4, a.AlmValue, "AlmValue", AlarmLabel(n, k, "报警值"), ctrl(kValueCtrl[k]));
        w.Float(A + 6, a.AlmDBand, "AlmDBand", AlarmLabel(n, k, "报警回差"), ctrl(kDBandCtrl[k]));
    });
}

void CPidV16AlmDlg::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1022, m_btnWrite);
    DDX_Control(pDX, 1087, m_btnRead);
    ExchangeLoopShown(pDX);
    for (int k = 0; k < kMaxLoops; ++k) DDX_Control(pDX, kFirstLoopButton + k, m_btnLoop[k]);
    for (int k = 0; k < kAlarms; ++k) DDX_Control(pDX, kPointCtrl[k], m_cbContact[k]);
}

void CPidV16AlmDlg::InitLoopControls() {
    // The contact lists are built from m_nDoCount, so the sheet must have set it before the window
    // starts.
    for (CComboBox& list : m_cbContact) FillContactList(list, m_nDoCount);
    const TypeRow& type = Type();
    m_nSelReg = CPidV16CtrlDlg::SelectRegister(type);
    m_nAlmSelReg = AlarmSelectRegister(type);
}
