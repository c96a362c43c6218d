#include "pages/led/ledspidcfgdlg.h"

#include "resources/pagetemplates.h"

LedsPidCfgDlg::LedsPidCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedsPidCfgDlgTemplate);
}

LedsPidCfgDlg::~LedsPidCfgDlg() = default;
