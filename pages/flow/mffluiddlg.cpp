#include "pages/flow/mffluiddlg.h"

#include "resources/pagetemplates.h"

CMfFluidDlg::CMfFluidDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfFluidDlgTemplate);
}

CMfFluidDlg::~CMfFluidDlg() = default;
