#include "pages/controller/bq30kbcfgdlg.h"

#include "resources/pagetemplates.h"

BQ30KbCfgDlg::BQ30KbCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ30KbCfgDlgTemplate);
}

BQ30KbCfgDlg::~BQ30KbCfgDlg() = default;
