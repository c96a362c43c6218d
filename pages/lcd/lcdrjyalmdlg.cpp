#include "pages/lcd/lcdrjyalmdlg.h"

#include "resources/pagetemplates.h"

CLcdRjyAlmDlg::CLcdRjyAlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdRjyAlmDlgTemplate);
}

CLcdRjyAlmDlg::~CLcdRjyAlmDlg() = default;
