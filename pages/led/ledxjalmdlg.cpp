#include "pages/led/ledxjalmdlg.h"

#include "resources/pagetemplates.h"

CLedXjAlmDlg::CLedXjAlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedXjAlmDlgTemplate);
}

CLedXjAlmDlg::~CLedXjAlmDlg() = default;
