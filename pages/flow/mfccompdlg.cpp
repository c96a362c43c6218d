#include "pages/flow/mfccompdlg.h"

#include "resources/pagetemplates.h"

MfcCompDlg::MfcCompDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfcCompDlgTemplate);
}

MfcCompDlg::~MfcCompDlg() = default;
