#include "pages/flow/mfclassdlg.h"

#include "resources/pagetemplates.h"

CMfClassDlg::CMfClassDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfClassDlgTemplate);
}

CMfClassDlg::~CMfClassDlg() = default;
