/*
 * Lays the six contacts out in the shared alarm grid with its default dimensions.
 */
#include "pages/lcd/lcdrlalmdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdRLAlmDlg::Template(const CPageFields& f) { return LcdAlarmGridTemplate(f); }
