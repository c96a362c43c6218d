#include "pages/led/ledppid2cfg2dlg.h"

#include "resources/pagetemplates.h"

CLedPPid2Cfg2Dlg::CLedPPid2Cfg2Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPPid2Cfg2DlgTemplate);
}

CLedPPid2Cfg2Dlg::~CLedPPid2Cfg2Dlg() = default;
