#include "pages/led/ledxj4aidlg.h"

#include "resources/pagetemplates.h"

CLedXJ4AiDlg::CLedXJ4AiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedXJ4AiDlgTemplate);
}

CLedXJ4AiDlg::~CLedXJ4AiDlg() = default;
