#include "pages/controller/bq30aocfgdlg.h"

#include "resources/pagetemplates.h"

BQ30AoCfgDlg::BQ30AoCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ30AoCfgDlgTemplate);
}

BQ30AoCfgDlg::~BQ30AoCfgDlg() = default;
