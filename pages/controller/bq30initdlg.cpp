#include "pages/controller/bq30initdlg.h"

#include "resources/pagetemplates.h"

BQ30InitDlg::BQ30InitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &BQ30InitDlgTemplate);
}

BQ30InitDlg::~BQ30InitDlg() = default;
