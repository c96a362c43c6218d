/*
 * Button, Esc and outside calls share one handler that sets the cancel flag.
 */
#include "core/connectdlg.h"

#include "resources/coretemplates.h"

BEGIN_MESSAGE_MAP(CConnectDlg, CDialog)
    ON_BN_CLICKED(IDCANCEL, &CConnectDlg::OnCancelClicked)
END_MESSAGE_MAP()

CConnectDlg::CConnectDlg(CWnd* pParent) : CDialog(IDD, pParent), m_pParent(pParent), m_bCancel(0) {
    EnsureCoreTemplate(IDD, &ConnectDlgTemplate);
}

CConnectDlg::~CConnectDlg() = default;

void CConnectDlg::OnCancelClicked() {
    m_bCancel = 1;
    // Called with no window up, it still leaves the flag at 1.
    if (m_hWnd) EndDialog(IDCANCEL);
}

void CConnectDlg::OnCancel() { OnCancelClicked(); }
