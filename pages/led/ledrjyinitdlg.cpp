#include "pages/led/ledrjyinitdlg.h"

#include "resources/pagetemplates.h"

CLedRjyInitDlg::CLedRjyInitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedRjyInitDlgTemplate);
}

CLedRjyInitDlg::~CLedRjyInitDlg() = default;
