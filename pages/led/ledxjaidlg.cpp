#include "pages/led/ledxjaidlg.h"

#include "resources/pagetemplates.h"

CLedXjAiDlg::CLedXjAiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedXjAiDlgTemplate);
}

CLedXjAiDlg::~CLedXjAiDlg() = default;
