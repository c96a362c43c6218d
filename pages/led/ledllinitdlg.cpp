#include "pages/led/ledllinitdlg.h"

#include "resources/pagetemplates.h"

CLedLLInitDlg::CLedLLInitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedLLInitDlgTemplate);
}

CLedLLInitDlg::~CLedLLInitDlg() = default;
