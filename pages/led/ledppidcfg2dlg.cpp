#include "pages/led/ledppidcfg2dlg.h"

#include "resources/pagetemplates.h"

CLedPPidCfg2Dlg::CLedPPidCfg2Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPPidCfg2DlgTemplate);
}

CLedPPidCfg2Dlg::~CLedPPidCfg2Dlg() = default;
