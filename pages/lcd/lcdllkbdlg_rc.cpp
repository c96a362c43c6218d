/*
 * Builds the trim grids with four input and four output rows.
 */
#include "pages/lcd/lcdllkbdlg.h"

DlgTemplate CLcdLLKbDlg::Template(const CPageFields& f) { return TrimTemplate(f, kInputRows, kOutputRows); }
