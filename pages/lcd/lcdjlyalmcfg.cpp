#include "pages/lcd/lcdjlyalmcfg.h"

#include "core/maindlg.h"
#include "resources/pagetemplates.h"

CLcdJlyAlmCfg::CLcdJlyAlmCfg() : CLcdAlmPage(IDD, "触点%d") { EnsurePageTemplate(IDD, &LcdJlyAlmCfgTemplate); }

CLcdJlyAlmCfg::~CLcdJlyAlmCfg() = default;

void CLcdJlyAlmCfg::DoDataExchange(CDataExchange* pDX) {
    CLcdAlmPage::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i) DDX_Control(pDX, kChanCtrl + i, m_cbAlmChan[i]);
}

BOOL CLcdJlyAlmCfg::OnInitDialog() {
    CLcdAlmPage::OnInitDialog();
    const CMainDlg* pMain = GetMainDlg();
    const int model = pMain ? pMain->m_nModelIndex : -1;
    const int inputs = model == 23 ? 4 : model == 18 ? 3 : 0;  // other types keep the template's entries
    if (inputs > 0) {
        for (CComboBox& cb : m_cbAlmChan) {
            cb.ResetContent();
            for (int n = 1; n <= inputs; ++n) cb.AddString(CString::Formatted("%d", n));
        }
    }
    UpdateData(FALSE);
    return TRUE;
}
