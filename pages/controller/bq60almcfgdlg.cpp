#include "pages/controller/bq60almcfgdlg.h"

#include "resources/pagetemplates.h"

BQ60AlmCfgDlg::BQ60AlmCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ60AlmCfgDlgTemplate);
}

BQ60AlmCfgDlg::~BQ60AlmCfgDlg() = default;
