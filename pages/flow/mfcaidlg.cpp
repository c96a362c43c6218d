#include "pages/flow/mfcaidlg.h"

#include "resources/pagetemplates.h"

MfcAiDlg::MfcAiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfcAiDlgTemplate);
}

MfcAiDlg::~MfcAiDlg() = default;
