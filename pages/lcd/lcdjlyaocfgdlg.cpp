/*
 * Adapts a four-output page to the type's row. For types flagged kLcdRecorderLists, the row
 * decides how many outputs count and which inputs the signal lists offer; other types keep the
 * template's four. OnInitDialog refills the lists and shows or hides the fourth column through the
 * controls that DoDataExchange attaches.
 */
#include "pages/lcd/lcdjlyaocfgdlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"

namespace {

// What the template shows; the page replaces it by the recorder's inputs.
const CListTable kInputs = CListTable::Numbers(1, 4);

}  // namespace

CLcdJlyAoCfgDlg::CLcdJlyAoCfgDlg() : CLcdAoPage(IDD) { UseTemplate(&Template); }

CLcdJlyAoCfgDlg::~CLcdJlyAoCfgDlg() = default;

const CListTable* CLcdJlyAoCfgDlg::SignalEntries(int) const { return &kInputs; }

// Without the recorder flag the row's output count is not consulted and all four outputs count.
int CLcdJlyAoCfgDlg::OutputCount() const {
    const TypeRow& type = Type();
    return (type.lcdPages & kLcdRecorderLists) != 0 ? type.counts.outputs : 4;
}

void CLcdJlyAoCfgDlg::DoDataExchange(CDataExchange* pDX) {
    CLcdAoPage::DoDataExchange(pDX);
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, SignalCtrl(i), m_cbSignal[i]);
    DDX_Control(pDX, kOutput4Label, m_stcOutput4);
    DDX_Control(pDX, TypeCtrl(3), m_cbType4);
    DDX_Control(pDX, LowCtrl(3), m_edtOutLow4);
    DDX_Control(pDX, RangeCtrl(3), m_edtOutRange4);
}

BOOL CLcdJlyAoCfgDlg::OnInitDialog() {
    CLcdAoPage::OnInitDialog();
    const TypeRow& type = Type();
    if ((type.lcdPages & kLcdRecorderLists) != 0) {
        const int inputs = type.counts.channels;
        // Runs over inputs, not outputs: with three inputs the fourth list keeps the template's
        // entries. The row must not name more than 4 inputs, the size of m_cbSignal.
        for (int i = 0; i < inputs; ++i) {
            m_cbSignal[i].ResetContent();
            for (int n = 1; n <= inputs; ++n) m_cbSignal[i].AddString(CString::Formatted("%d", n));
        }
        const int show = type.counts.outputs >= 4 ? SW_SHOW : SW_HIDE;
        for (CWnd* w : {static_cast<CWnd*>(&m_cbSignal[3]), static_cast<CWnd*>(&m_stcOutput4),
                        static_cast<CWnd*>(&m_cbType4), static_cast<CWnd*>(&m_edtOutLow4),
                        static_cast<CWnd*>(&m_edtOutRange4)})
            w->ShowWindow(show);
    }
    // ResetContent dropped the selections, so the members are written to the controls again.
    UpdateData(FALSE);
    return TRUE;
}
