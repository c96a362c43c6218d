/*
 * Lays the single channel out as a grid, using the control table that also drives the exchange.
 */
#include "pages/lcd/lcdspidaidlg.h"

DlgTemplate CLcdsPidAiDlg::Template(const CPageFields& f) { return ChannelGridTemplate(f, "通道参数", kChannels, kControls); }
