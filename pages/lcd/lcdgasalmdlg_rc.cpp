/*
 * Lays the alarm fields out through the shared grid, three to a band in cells 90 wide.
 */
#include "pages/lcd/lcdgasalmdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdGasAlmDlg::Template(const CPageFields& f) { return LcdAlarmGridTemplate(f, {.perBand = 3, .cellWidth = 90}); }
