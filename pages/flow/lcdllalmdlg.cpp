#include "pages/flow/lcdllalmdlg.h"

#include "resources/pagetemplates.h"

CLcdLLAlmDlg::CLcdLLAlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdLLAlmDlgTemplate);
}

CLcdLLAlmDlg::~CLcdLLAlmDlg() = default;
