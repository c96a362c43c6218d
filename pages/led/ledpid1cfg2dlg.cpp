#include "pages/led/ledpid1cfg2dlg.h"

#include "resources/pagetemplates.h"

CLedPid1Cfg2Dlg::CLedPid1Cfg2Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPid1Cfg2DlgTemplate);
}

CLedPid1Cfg2Dlg::~CLedPid1Cfg2Dlg() = default;
