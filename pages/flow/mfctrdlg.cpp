#include "pages/flow/mfctrdlg.h"

#include "resources/pagetemplates.h"

CMFCtrDlg::CMFCtrDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MFCtrDlgTemplate);
}

CMFCtrDlg::~CMFCtrDlg() = default;
