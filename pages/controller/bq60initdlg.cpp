#include "pages/controller/bq60initdlg.h"

#include "resources/pagetemplates.h"

BQ60InitDlg::BQ60InitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ60InitDlgTemplate);
}

BQ60InitDlg::~BQ60InitDlg() = default;
