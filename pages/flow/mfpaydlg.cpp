#include "pages/flow/mfpaydlg.h"

#include "resources/pagetemplates.h"

CMfPayDlg::CMfPayDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfPayDlgTemplate);
}

CMfPayDlg::~CMfPayDlg() = default;
