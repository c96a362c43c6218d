#include "pages/flow/mfs3compdlg.h"

#include "resources/pagetemplates.h"

CMfs3CompDlg::CMfs3CompDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &Mfs3CompDlgTemplate);
}

CMfs3CompDlg::~CMfs3CompDlg() = default;
