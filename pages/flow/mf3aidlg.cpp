#include "pages/flow/mf3aidlg.h"

#include "resources/pagetemplates.h"

CMF3AiDlg::CMF3AiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MF3AiDlgTemplate);
}

CMF3AiDlg::~CMF3AiDlg() = default;
