#include "pages/lcd/lcdpidctrldlg.h"

#include "resources/pagetemplates.h"

CLcdPidCtrlDlg::CLcdPidCtrlDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdPidCtrlDlgTemplate);
}

CLcdPidCtrlDlg::~CLcdPidCtrlDlg() = default;
