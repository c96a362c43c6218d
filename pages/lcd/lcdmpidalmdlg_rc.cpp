/*
 * Builds the alarm grid with three contacts per band and 70-wide cells.
 */
#include "pages/lcd/lcdmpidalmdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdMPidAlmDlg::Template(const CPageFields& f) { return LcdAlarmGridTemplate(f, {.perBand = 3, .cellWidth = 70}); }
