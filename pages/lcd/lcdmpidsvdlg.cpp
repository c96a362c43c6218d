#include "pages/lcd/lcdmpidsvdlg.h"

#include "resources/pagetemplates.h"

CLcdMPidSvDlg::CLcdMPidSvDlg() : CPropertyPage(IDD), m_nLoop(0) {
    EnsurePageTemplate(IDD, &LcdMPidSvDlgTemplate);
}

CLcdMPidSvDlg::~CLcdMPidSvDlg() = default;
