#include "pages/flow/mfs3sysdlg.h"

#include "resources/pagetemplates.h"

CMFs3SysDlg::CMFs3SysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MFs3SysDlgTemplate);
}

CMFs3SysDlg::~CMFs3SysDlg() = default;
