#include "pages/led/ledrlinitdlg.h"

#include "resources/pagetemplates.h"

CLedRLInitDlg::CLedRLInitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedRLInitDlgTemplate);
}

CLedRLInitDlg::~CLedRLInitDlg() = default;
