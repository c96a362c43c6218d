#include "pages/flow/mfsysdlg.h"

#include "resources/pagetemplates.h"

CMfSysDlg::CMfSysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfSysDlgTemplate);
}

CMfSysDlg::~CMfSysDlg() = default;
