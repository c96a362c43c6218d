#include "pages/lcd/lcdspidalmdlg.h"

#include "resources/pagetemplates.h"

CLcdsPidAlmDlg::CLcdsPidAlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdsPidAlmDlgTemplate);
}

CLcdsPidAlmDlg::~CLcdsPidAlmDlg() = default;
