#include "pages/led/ledsppidsvcfgdlg.h"

#include "resources/pagetemplates.h"

LedSPPidSVCfgDlg::LedSPPidSVCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedSPPidSVCfgDlgTemplate);
}

LedSPPidSVCfgDlg::~LedSPPidSVCfgDlg() = default;
