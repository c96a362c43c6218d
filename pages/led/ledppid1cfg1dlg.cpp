#include "pages/led/ledppid1cfg1dlg.h"

#include "resources/pagetemplates.h"

CLedPPid1Cfg1Dlg::CLedPPid1Cfg1Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPPid1Cfg1DlgTemplate);
}

CLedPPid1Cfg1Dlg::~CLedPPid1Cfg1Dlg() = default;
