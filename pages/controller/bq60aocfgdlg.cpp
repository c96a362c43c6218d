#include "pages/controller/bq60aocfgdlg.h"

#include "resources/pagetemplates.h"

BQ60AoCfgDlg::BQ60AoCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ60AoCfgDlgTemplate);
}

BQ60AoCfgDlg::~BQ60AoCfgDlg() = default;
