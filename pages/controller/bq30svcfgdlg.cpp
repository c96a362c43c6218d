#include "pages/controller/bq30svcfgdlg.h"

#include "resources/pagetemplates.h"

BQ30SvCfgDlg::BQ30SvCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ30SvCfgDlgTemplate);
}

BQ30SvCfgDlg::~BQ30SvCfgDlg() = default;
