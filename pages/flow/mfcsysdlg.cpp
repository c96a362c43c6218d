#include "pages/flow/mfcsysdlg.h"

#include "resources/pagetemplates.h"

MfcSysDlg::MfcSysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfcSysDlgTemplate);
}

MfcSysDlg::~MfcSysDlg() = default;
