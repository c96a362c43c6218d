#include "pages/led/ledppid1initdlg.h"

#include "resources/pagetemplates.h"

CLedPPid1InitDlg::CLedPPid1InitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPPid1InitDlgTemplate);
}

CLedPPid1InitDlg::~CLedPPid1InitDlg() = default;
