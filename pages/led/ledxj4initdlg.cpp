#include "pages/led/ledxj4initdlg.h"

#include "resources/pagetemplates.h"

CLedXJ4InitDlg::CLedXJ4InitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedXJ4InitDlgTemplate);
}

CLedXJ4InitDlg::~CLedXJ4InitDlg() = default;
