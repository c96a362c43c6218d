#include "pages/controller/bq60initdlg.h"

#include "resources/pagetemplates.h"

BQ60InitDlg::BQ60InitDlg() : CBqInitPage(IDD, {1, 0, 1, 0, 3, 4, 3, 0}, false) {
    EnsurePageTemplate(IDD, &BQ60InitDlgTemplate);
}

BQ60InitDlg::~BQ60InitDlg() = default;
