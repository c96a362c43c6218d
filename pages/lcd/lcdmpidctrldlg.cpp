#include "pages/lcd/lcdmpidctrldlg.h"

#include "resources/pagetemplates.h"

CLcdMPidCtrlDlg::CLcdMPidCtrlDlg() : CPropertyPage(IDD), m_nLoop(0) {
    EnsurePageTemplate(IDD, &LcdMPidCtrlDlgTemplate);
}

CLcdMPidCtrlDlg::~CLcdMPidCtrlDlg() = default;
