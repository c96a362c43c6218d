#include "pages/controller/bq60initdlg.h"

// Recording is fixed.
DlgTemplate BQ60InitDlg::Template(const CPageFields& f) { return CBqInitPage::Template(f, true); }
