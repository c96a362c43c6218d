#include "pages/led/ledrjycfg2dlg.h"

#include "resources/pagetemplates.h"

CLedRjyCfg2Dlg::CLedRjyCfg2Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedRjyCfg2DlgTemplate);
}

CLedRjyCfg2Dlg::~CLedRjyCfg2Dlg() = default;
