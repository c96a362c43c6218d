#include "pages/lcd/lcdmanalmdlg.h"

#include "resources/pagetemplates.h"

CLcdManAlmDlg::CLcdManAlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdManAlmDlgTemplate);
}

CLcdManAlmDlg::~CLcdManAlmDlg() = default;
