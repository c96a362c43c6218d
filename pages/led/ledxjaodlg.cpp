#include "pages/led/ledxjaodlg.h"

#include "resources/pagetemplates.h"

CLedXjAoDlg::CLedXjAoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedXjAoDlgTemplate);
}

CLedXjAoDlg::~CLedXjAoDlg() = default;
