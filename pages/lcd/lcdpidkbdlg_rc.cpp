/*
 * Builds the trim rows from the same row counts that the constructor's entry list has to match.
 */
#include "pages/lcd/lcdpidkbdlg.h"

DlgTemplate CLcdPidKbDlg::Template(const CPageFields& f) { return TrimTemplate(f, kInputRows, kOutputRows); }
