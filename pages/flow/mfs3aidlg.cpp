#include "pages/flow/mfs3aidlg.h"

#include "resources/pagetemplates.h"

CMfs3AiDlg::CMfs3AiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &Mfs3AiDlgTemplate);
}

CMfs3AiDlg::~CMfs3AiDlg() = default;
