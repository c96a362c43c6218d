/*
 * Uses the shared initialisation layout with false where the BQ60 page passes true for fixed
 * recording.
 */
#include "pages/controller/bq30initdlg.h"

DlgTemplate BQ30InitDlg::Template(const CPageFields& f) { return CBqInitPage::Template(f, false); }
