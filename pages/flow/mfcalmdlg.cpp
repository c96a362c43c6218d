#include "pages/flow/mfcalmdlg.h"

#include "resources/pagetemplates.h"

MfcAlmDlg::MfcAlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfcAlmDlgTemplate);
}

MfcAlmDlg::~MfcAlmDlg() = default;
