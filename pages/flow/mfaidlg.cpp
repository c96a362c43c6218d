#include "pages/flow/mfaidlg.h"

#include "resources/pagetemplates.h"

CMfAiDlg::CMfAiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfAiDlgTemplate);
}

CMfAiDlg::~CMfAiDlg() = default;
