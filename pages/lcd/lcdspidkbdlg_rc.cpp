/*
 * Builds the trim rows from the same row counts that the constructor's entry list has to match.
 */
#include "pages/lcd/lcdspidkbdlg.h"

DlgTemplate CLcdsPidKbDlg::Template(const CPageFields& f) { return TrimTemplate(f, kInputRows, kOutputRows); }
