#include "pages/lcd/lcdjlyaocfgdlg.h"

#include "core/maindlg.h"
#include "resources/pagetemplates.h"

namespace {
const int kNs00 = 18;
const int kGa00 = 23;
}  // namespace

CLcdJlyAoCfgDlg::CLcdJlyAoCfgDlg() : CLcdAoPage(IDD) { EnsurePageTemplate(IDD, &LcdJlyAoCfgDlgTemplate); }

CLcdJlyAoCfgDlg::~CLcdJlyAoCfgDlg() = default;

int CLcdJlyAoCfgDlg::OutputCount() const {
    const CMainDlg* pMain = GetMainDlg();
    return pMain && pMain->m_nModelIndex == kNs00 ? 3 : 4;
}

void CLcdJlyAoCfgDlg::DoDataExchange(CDataExchange* pDX) {
    CLcdAoPage::DoDataExchange(pDX);
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, SignalCtrl(i), m_cbSignal[i]);
    DDX_Control(pDX, 1717, m_stcOutput4);
    DDX_Control(pDX, TypeCtrl(3), m_cbType4);
    DDX_Control(pDX, LowCtrl(3), m_edtOutLow4);
    DDX_Control(pDX, RangeCtrl(3), m_edtOutRange4);
}

BOOL CLcdJlyAoCfgDlg::OnInitDialog() {
    CLcdAoPage::OnInitDialog();
    const CMainDlg* pMain = GetMainDlg();
    const int model = pMain ? pMain->m_nModelIndex : -1;
    if (model == kGa00 || model == kNs00) {
        const int inputs = model == kGa00 ? 4 : 3;
        for (int i = 0; i < inputs; ++i) {
            m_cbSignal[i].ResetContent();
            for (int n = 1; n <= inputs; ++n) m_cbSignal[i].AddString(CString::Formatted("%d", n));
        }
        const int show = model == kGa00 ? SW_SHOW : SW_HIDE;
        for (CWnd* w : {static_cast<CWnd*>(&m_cbSignal[3]), static_cast<CWnd*>(&m_stcOutput4),
                        static_cast<CWnd*>(&m_cbType4), static_cast<CWnd*>(&m_edtOutLow4),
                        static_cast<CWnd*>(&m_edtOutRange4)})
            w->ShowWindow(show);
    }
    UpdateData(FALSE);
    return TRUE;
}
