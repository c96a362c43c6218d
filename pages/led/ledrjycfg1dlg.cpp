#include "pages/led/ledrjycfg1dlg.h"

#include "resources/pagetemplates.h"

CLedRjyCfg1Dlg::CLedRjyCfg1Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedRjyCfg1DlgTemplate);
}

CLedRjyCfg1Dlg::~CLedRjyCfg1Dlg() = default;
