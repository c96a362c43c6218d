#include "pages/led/ledxjinitdlg.h"

#include "resources/pagetemplates.h"

CLedXjInitDlg::CLedXjInitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedXjInitDlgTemplate);
}

CLedXjInitDlg::~CLedXjInitDlg() = default;
