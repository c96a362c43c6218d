/*
 * Confirming copies both edits into members, wipes the password at once and closes the box only
 * for a non-empty user name.
 */
#include "core/logdlg.h"

#include <cstring>

#include "resources/coretemplates.h"

BEGIN_MESSAGE_MAP(CLogDlg, CDialog)
    ON_BN_CLICKED(1251, &CLogDlg::OnConfirm)
END_MESSAGE_MAP()

CLogDlg::CLogDlg(CWnd* pParent) : CDialog(IDD, pParent), m_bLoggedIn(0) {
    EnsureCoreTemplate(IDD, &LogDlgTemplate);
}

CLogDlg::~CLogDlg() { ForgetPassword(); }

void CLogDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1249, m_strUser);
    DDX_Text(pDX, 1250, m_strPassword);
}

void CLogDlg::OnConfirm() {
    BOOL bRead = UpdateData(TRUE);
    // Nothing evaluates the password: it is not kept past the reading.
    ForgetPassword();
    if (!bRead || m_strUser.IsEmpty()) return;
    m_bLoggedIn = 1;
    EndDialog(IDOK);
}

// Takes the same path as button 1251, so the default OK cannot bypass the name check.
void CLogDlg::OnOK() { OnConfirm(); }

void CLogDlg::OnCancel() {
    ForgetPassword();
    EndDialog(IDCANCEL);
}

void CLogDlg::ForgetPassword() {
    int n = m_strPassword.GetLength();
    if (n > 0) {
        // Zeros go over the characters first, since Empty alone need not erase them from memory.
        std::memset(m_strPassword.GetBuffer(n), 0, static_cast<size_t>(n));
        m_strPassword.ReleaseBuffer(0);
    }
    m_strPassword.Empty();
}
