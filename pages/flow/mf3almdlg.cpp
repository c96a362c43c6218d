#include "pages/flow/mf3almdlg.h"

#include "resources/pagetemplates.h"

CMF3AlmDlg::CMF3AlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MF3AlmDlgTemplate);
}

CMF3AlmDlg::~CMF3AlmDlg() = default;
