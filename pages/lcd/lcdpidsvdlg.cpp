#include "pages/lcd/lcdpidsvdlg.h"

#include "resources/pagetemplates.h"

CLcdPidSvDlg::CLcdPidSvDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdPidSvDlgTemplate);
}

CLcdPidSvDlg::~CLcdPidSvDlg() = default;
