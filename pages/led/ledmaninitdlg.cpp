#include "pages/led/ledmaninitdlg.h"

#include "resources/pagetemplates.h"

CLedManInitDlg::CLedManInitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedManInitDlgTemplate);
}

CLedManInitDlg::~CLedManInitDlg() = default;
