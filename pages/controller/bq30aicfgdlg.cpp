#include "pages/controller/bq30aicfgdlg.h"

#include "resources/pagetemplates.h"

BQ30AiCfgDlg::BQ30AiCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ30AiCfgDlgTemplate);
}

BQ30AiCfgDlg::~BQ30AiCfgDlg() = default;
