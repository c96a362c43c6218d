#include "pages/controller/bq30syscfgdlg.h"

#include "resources/pagetemplates.h"

BQ30SysCfgDlg::BQ30SysCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ30SysCfgDlgTemplate);
}

BQ30SysCfgDlg::~BQ30SysCfgDlg() = default;
