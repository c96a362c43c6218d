#include "pages/lcd/lcdmppidsvdlg.h"

#include "resources/pagetemplates.h"

CLcdMPPidSvDlg::CLcdMPPidSvDlg() : CPropertyPage(IDD), m_nLoop(0) {
    EnsurePageTemplate(IDD, &LcdMPPidSvDlgTemplate);
}

CLcdMPPidSvDlg::~CLcdMPPidSvDlg() = default;
