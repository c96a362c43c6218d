#include "pages/lcd/lcdjlysyscfgdlg.h"

#include "resources/pagetemplates.h"

CLcdJlySysCfgDlg::CLcdJlySysCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdJlySysCfgDlgTemplate);
}

CLcdJlySysCfgDlg::~CLcdJlySysCfgDlg() = default;
