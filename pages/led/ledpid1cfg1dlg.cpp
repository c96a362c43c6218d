#include "pages/led/ledpid1cfg1dlg.h"

#include "resources/pagetemplates.h"

CLedPid1Cfg1Dlg::CLedPid1Cfg1Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedPid1Cfg1DlgTemplate);
}

CLedPid1Cfg1Dlg::~CLedPid1Cfg1Dlg() = default;
