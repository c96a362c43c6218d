#include "pages/led/ledrlcfg2dlg.h"

#include "resources/pagetemplates.h"

CLedRLCfg2Dlg::CLedRLCfg2Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedRLCfg2DlgTemplate);
}

CLedRLCfg2Dlg::~CLedRLCfg2Dlg() = default;
