/*
 * Lays the six contacts out in the shared alarm grid, three to a band.
 */
#include "pages/lcd/lcdpidalmdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdPidAlmDlg::Template(const CPageFields& f) { return LcdAlarmGridTemplate(f, {.perBand = 3, .cellWidth = 70}); }
