#include "pages/lcd/lcdspidalmdlg.h"

#include "resources/pagetemplates.h"

CLcdsPidAlmDlg::CLcdsPidAlmDlg() : CLcdAlmPage(IDD, "触点%d", false) {
    EnsurePageTemplate(IDD, &LcdsPidAlmDlgTemplate);
}

CLcdsPidAlmDlg::~CLcdsPidAlmDlg() = default;
