#include "pages/lcd/lcdrlcompdlg.h"

#include "resources/pagetemplates.h"

CLcdRLCompDlg::CLcdRLCompDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdRLCompDlgTemplate);
}

CLcdRLCompDlg::~CLcdRLCompDlg() = default;
