#include "pages/controller/bq60syscfgdlg.h"

#include "resources/pagetemplates.h"

BQ60SysCfgDlg::BQ60SysCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ60SysCfgDlgTemplate);
}

BQ60SysCfgDlg::~BQ60SysCfgDlg() = default;
