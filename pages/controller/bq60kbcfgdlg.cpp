#include "pages/controller/bq60kbcfgdlg.h"

#include "resources/pagetemplates.h"

BQ60KbCfgDlg::BQ60KbCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ60KbCfgDlgTemplate);
}

BQ60KbCfgDlg::~BQ60KbCfgDlg() = default;
