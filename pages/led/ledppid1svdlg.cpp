/*
 * Sets up the shared program page; its segments occupy registers 133 to 282.
 */
#include "pages/led/ledppid1svdlg.h"

CLedPPid1SvDlg::CLedPPid1SvDlg() : CLedProgramPage(IDD, kSegments, 130, "svdv") {
    UseTemplate(&Template);
}

CLedPPid1SvDlg::~CLedPPid1SvDlg() = default;
