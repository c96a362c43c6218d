#include "pages/led/ledppidsvdlg.h"

#include "resources/pagetemplates.h"

CLedPPidSvDlg::CLedPPidSvDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPPidSvDlgTemplate);
}

CLedPPidSvDlg::~CLedPPidSvDlg() = default;
