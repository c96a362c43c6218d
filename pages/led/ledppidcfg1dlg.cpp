#include "pages/led/ledppidcfg1dlg.h"

#include "resources/pagetemplates.h"

CLedPPidCfg1Dlg::CLedPPidCfg1Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPPidCfg1DlgTemplate);
}

CLedPPidCfg1Dlg::~CLedPPidCfg1Dlg() = default;
