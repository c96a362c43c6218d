#include "pages/controller/bq30almcfgdlg.h"

#include "resources/pagetemplates.h"

BQ30AlmCfgDlg::BQ30AlmCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ30AlmCfgDlgTemplate);
}

BQ30AlmCfgDlg::~BQ30AlmCfgDlg() = default;
