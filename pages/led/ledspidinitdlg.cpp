#include "pages/led/ledspidinitdlg.h"

#include "resources/pagetemplates.h"

LedsPidInitDlg::LedsPidInitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedsPidInitDlgTemplate);
}

LedsPidInitDlg::~LedsPidInitDlg() = default;
