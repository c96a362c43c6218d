/*
 * Fills the alarm type lists of both contacts by model when the window starts, replacing what the
 * template put there.
 */
#include "pages/flow/mf3almdlg.h"

#include "core/types/typerow.h"
#include "platform/ddx.h"

CMF3AlmDlg::CMF3AlmDlg() : CFlowAlmPage(IDD) { UseTemplate(&Template); }

CMF3AlmDlg::~CMF3AlmDlg() = default;

// The clearing types stand at the end, so codes 0 to 4 mean the same in both lists.
const CListTable& CMF3AlmDlg::TypeList(bool clearing) {
    static const CListTable types({"无报警", "通道下限报警", "通道上限报警", "累积下限报警", "累积上限报警"});
    static const CListTable withClearing(
        {"无报警", "通道下限报警", "通道上限报警", "累积下限报警", "累积上限报警", "累积下限报警清零", "累积上限报警清零"});
    return clearing ? withClearing : types;
}

void CMF3AlmDlg::DoDataExchange(CDataExchange* pDX) {
    for (int c = 0; c < kContacts; ++c) DDX_Control(pDX, TypeCtrl(c), m_cbAlmType[c]);
    CFlowAlmPage::DoDataExchange(pDX);
}

// The base call comes first: its data exchange attaches the combo boxes that are refilled here.
BOOL CMF3AlmDlg::OnInitDialog() {
    CFlowAlmPage::OnInitDialog();
    const std::vector<CString> items = TypeItems(Type().page.clearingTotalAlarms);
    for (int c = 0; c < kContacts; ++c) {
        m_cbAlmType[c].ResetContent();
        for (const CString& item : items) m_cbAlmType[c].AddString(item);
        // The refill chose nothing: show the member's entry again (a code the list lacks stays unshown).
        m_cbAlmType[c].SetCurSel(m_almtype[c]);
    }
    return TRUE;
}
