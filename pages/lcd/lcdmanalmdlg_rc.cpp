/*
 * Builds the alarm grid with the shared helper's default layout.
 */
#include "pages/lcd/lcdmanalmdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdManAlmDlg::Template(const CPageFields& f) { return LcdAlarmGridTemplate(f); }
