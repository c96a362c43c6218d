#include "pages/flow/mf3sysdlg.h"

#include "resources/pagetemplates.h"

CMF3SysDlg::CMF3SysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MF3SysDlgTemplate);
}

CMF3SysDlg::~CMF3SysDlg() = default;
