#include "pages/led/ledpidcfg2dlg.h"

#include "resources/pagetemplates.h"

CLedPidCfg2Dlg::CLedPidCfg2Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPidCfg2DlgTemplate);
}

CLedPidCfg2Dlg::~CLedPidCfg2Dlg() = default;
