#include "core/tesmoradlg.h"

#include "core/aboutdlg.h"
#include "resources/coretemplates.h"

BEGIN_MESSAGE_MAP(CTesmoraDlg, CDialog)
END_MESSAGE_MAP()

CTesmoraDlg::CTesmoraDlg(CWnd* pParent) : CDialog(IDD, pParent) { EnsureCoreTemplate(IDD, &TesmoraDlgTemplate); }

CTesmoraDlg::~CTesmoraDlg() = default;

void CTesmoraDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CTesmoraDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

void CTesmoraDlg::OnSysCommand(UINT nID, LPARAM) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    }
}
