#include "pages/led/ledrlcfg1dlg.h"

#include "resources/pagetemplates.h"

CLedRLCfg1Dlg::CLedRLCfg1Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedRLCfg1DlgTemplate);
}

CLedRLCfg1Dlg::~CLedRLCfg1Dlg() = default;
