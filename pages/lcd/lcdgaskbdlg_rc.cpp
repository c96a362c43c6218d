/*
 * Builds the trim template from the row counts declared in the class, three inputs and four
 * outputs.
 */
#include "pages/lcd/lcdgaskbdlg.h"

DlgTemplate CLcdGasKbDlg::Template(const CPageFields& f) { return TrimTemplate(f, kInputRows, kOutputRows); }
