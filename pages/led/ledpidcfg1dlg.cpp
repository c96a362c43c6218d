#include "pages/led/ledpidcfg1dlg.h"

#include "resources/pagetemplates.h"

CLedPidCfg1Dlg::CLedPidCfg1Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPidCfg1DlgTemplate);
}

CLedPidCfg1Dlg::~CLedPidCfg1Dlg() = default;
