#include "pages/lcd/lcdllcompdlg.h"

#include "resources/pagetemplates.h"

CLcdLLCompDlg::CLcdLLCompDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdLLCompDlgTemplate);
}

CLcdLLCompDlg::~CLcdLLCompDlg() = default;
