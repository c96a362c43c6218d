#include "pages/controller/bq60compdlg.h"

#include "resources/pagetemplates.h"

BQ60CompDlg::BQ60CompDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ60CompDlgTemplate);
}

BQ60CompDlg::~BQ60CompDlg() = default;
