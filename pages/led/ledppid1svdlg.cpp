#include "pages/led/ledppid1svdlg.h"

#include "resources/pagetemplates.h"

CLedPPid1SvDlg::CLedPPid1SvDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPPid1SvDlgTemplate);
}

CLedPPid1SvDlg::~CLedPPid1SvDlg() = default;
