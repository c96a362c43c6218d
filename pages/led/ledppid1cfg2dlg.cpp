#include "pages/led/ledppid1cfg2dlg.h"

#include "resources/pagetemplates.h"

CLedPPid1Cfg2Dlg::CLedPPid1Cfg2Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPPid1Cfg2DlgTemplate);
}

CLedPPid1Cfg2Dlg::~CLedPPid1Cfg2Dlg() = default;
