#include "pages/led/ledppid2cfg1dlg.h"

#include "resources/pagetemplates.h"

CLedPPid2Cfg1Dlg::CLedPPid2Cfg1Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPPid2Cfg1DlgTemplate);
}

CLedPPid2Cfg1Dlg::~CLedPPid2Cfg1Dlg() = default;
