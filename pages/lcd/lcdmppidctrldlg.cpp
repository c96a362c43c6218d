#include "pages/lcd/lcdmppidctrldlg.h"

#include "resources/pagetemplates.h"

CLcdMPPidCtrlDlg::CLcdMPPidCtrlDlg() : CPropertyPage(IDD), m_nLoop(0) {
    EnsurePageTemplate(IDD, &LcdMPPidCtrlDlgTemplate);
}

CLcdMPPidCtrlDlg::~CLcdMPPidCtrlDlg() = default;
