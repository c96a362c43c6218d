#include "pages/lcd/lcdspidctrldlg.h"

#include "resources/pagetemplates.h"

CLcdsPidCtrlDlg::CLcdsPidCtrlDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdsPidCtrlDlgTemplate);
}

CLcdsPidCtrlDlg::~CLcdsPidCtrlDlg() = default;
