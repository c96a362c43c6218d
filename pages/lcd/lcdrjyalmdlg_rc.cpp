/*
 * Lays the six contacts out in the shared alarm grid with its default dimensions.
 */
#include "pages/lcd/lcdrjyalmdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdRjyAlmDlg::Template(const CPageFields& f) { return LcdAlarmGridTemplate(f); }
