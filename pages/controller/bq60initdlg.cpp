/*
 * Passes this page's fixed numbers to CBqInitPage and sets its template.
 */
#include "pages/controller/bq60initdlg.h"

BQ60InitDlg::BQ60InitDlg() : CBqInitPage(IDD, {1, 0, 1, 0, 3, 4, 3, 0}, {3, 4, 3, 0}) {
    UseTemplate(&Template);
}

BQ60InitDlg::~BQ60InitDlg() = default;
