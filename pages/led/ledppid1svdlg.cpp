#include "pages/led/ledppid1svdlg.h"

#include "resources/pagetemplates.h"

CLedPPid1SvDlg::CLedPPid1SvDlg() : CLedProgramPage(IDD, kSegments, 130, "svdv") {
    EnsurePageTemplate(IDD, &LedPPid1SvDlgTemplate);
}

CLedPPid1SvDlg::~CLedPPid1SvDlg() = default;
