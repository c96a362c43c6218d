/*
 * Uses the inherited grid without extra rows, hence the empty list.
 */
#include "pages/led/ledxj4aodlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLedXJ4AoDlg::Template(const CPageFields& f) { return GridTemplate(f, "输出参数", 4, 46, {}); }
