#include "pages/led/ledppidinitdlg.h"

#include "resources/pagetemplates.h"

CLedPPidInitDlg::CLedPPidInitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPPidInitDlgTemplate);
}

CLedPPidInitDlg::~CLedPPidInitDlg() = default;
