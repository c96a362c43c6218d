#include "pages/led/ledpidinitdlg.h"

#include "resources/pagetemplates.h"

CLedPidInitDlg::CLedPidInitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPidInitDlgTemplate);
}

CLedPidInitDlg::~CLedPidInitDlg() = default;
