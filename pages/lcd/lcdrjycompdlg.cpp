#include "pages/lcd/lcdrjycompdlg.h"

#include "resources/pagetemplates.h"

CLcdRjyCompDlg::CLcdRjyCompDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdRjyCompDlgTemplate);
}

CLcdRjyCompDlg::~CLcdRjyCompDlg() = default;
