/*
 * Supplies the dialog's template and icon during construction and leaves everything else to
 * CDialog.
 */
#include "core/aboutdlg.h"

#include "resources/coretemplates.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD) {
    // Must happen before DoModal or Create looks the template up by IDD.
    EnsureCoreTemplate(IDD, &AboutDlgTemplate);
    EnsureCoreIcon(IDR_MAINFRAME, &AppIconImage);  // the template's icon static shows it
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }
