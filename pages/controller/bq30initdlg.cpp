/*
 * Hands this page's fixed numbers to CBqInitPage and, for a rail acquisition type, forces the loop
 * count to 0 and locks its combo box.
 */
#include "pages/controller/bq30initdlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"

BQ30InitDlg::BQ30InitDlg() : CBqInitPage(IDD, {1, 0, 1, 0, 4, 4, 4, 4}, {8, 8, 8, 8}) {
    UseTemplate(&Template);
}

BQ30InitDlg::~BQ30InitDlg() = default;

BOOL BQ30InitDlg::OnInitDialog() {
    CBqInitPage::OnInitDialog();
    if (CMainDlg::TypeOf(GetMainDlg()).page.railAcquisition) {  // no control loops
        m_loopcount = 0;
        m_cbLoopCount.EnableWindow(FALSE);
    }
    // Copies the members to the controls, so the loop count must be set before it.
    UpdateData(FALSE);
    return TRUE;
}
