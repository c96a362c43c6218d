#include "pages/flow/mfcqualitydlg.h"

#include "resources/pagetemplates.h"

MfcQualityDlg::MfcQualityDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfcQualityDlgTemplate);
}

MfcQualityDlg::~MfcQualityDlg() = default;
