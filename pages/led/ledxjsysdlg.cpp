/*
 * Maps the system registers as one block, partly through the base page's link and cold-junction
 * helpers, and holds the alarm-memory list at its second entry for types with fixed alarms.
 * DoDataExchange ties that list to m_cbAlmrec, which OnInitDialog then disables and sets.
 */
#include "pages/led/ledxjsysdlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "pages/led/xjlists.h"
#include "platform/ddx.h"

namespace {
// Must equal kAlmrecId, which the template uses, or the exchange would look for a control the
// dialog lacks.
const int kAlmrecCtrl = 1210;
}  // namespace

CLedXjSysDlg::CLedXjSysDlg() : CLedPatrolSysPage(IDD) { UseTemplate(&Template); }

CLedXjSysDlg::~CLedXjSysDlg() = default;

void CLedXjSysDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& b = plan.Block(30, 12);
    DescribeLink(b);
    b.Byte(35, m_chantime, "chantime", "通道显示时间", kChantimeId);
    b.List(36, m_almmode, "almmode", "报警类型选择", kAlmmodeId).Entries(kXjAlarmModeList);
    b.List(37, m_almrec, "almrec", "报警记忆功能", kAlmrecCtrl).Entries(kXjAlarmMemoryList);
    DescribeColdJunction(b);
}

BOOL CLedXjSysDlg::OnInitDialog() {
    CLedPatrolSysPage::OnInitDialog();
    if (Type().patrol.fixedAlarms) {
        // The member takes this choice at the next exchange from the controls.
        m_cbAlmrec.EnableWindow(FALSE);
        // Index 1 is "打开" in kXjAlarmMemoryList.
        m_cbAlmrec.SetCurSel(1);
    }
    return TRUE;
}

void CLedXjSysDlg::DoDataExchange(CDataExchange* pDX) {
    CLedPatrolSysPage::DoDataExchange(pDX);
    DDX_Control(pDX, kAlmrecCtrl, m_cbAlmrec);
}
