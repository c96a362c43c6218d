#include "pages/led/ledx2initdlg.h"

#include "resources/pagetemplates.h"

CLedx2InitDlg::CLedx2InitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &Ledx2InitDlgTemplate);
}

CLedx2InitDlg::~CLedx2InitDlg() = default;
