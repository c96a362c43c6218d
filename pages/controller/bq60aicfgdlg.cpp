#include "pages/controller/bq60aicfgdlg.h"

#include "resources/pagetemplates.h"

BQ60AiCfgDlg::BQ60AiCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ60AiCfgDlgTemplate);
}

BQ60AiCfgDlg::~BQ60AiCfgDlg() = default;
