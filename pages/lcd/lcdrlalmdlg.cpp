#include "pages/lcd/lcdrlalmdlg.h"

#include "resources/pagetemplates.h"

CLcdRLAlmDlg::CLcdRLAlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdRLAlmDlgTemplate);
}

CLcdRLAlmDlg::~CLcdRLAlmDlg() = default;
