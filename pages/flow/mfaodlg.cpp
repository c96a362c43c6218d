#include "pages/flow/mfaodlg.h"

#include "resources/pagetemplates.h"

CMfAoDlg::CMfAoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfAoDlgTemplate);
}

CMfAoDlg::~CMfAoDlg() = default;
