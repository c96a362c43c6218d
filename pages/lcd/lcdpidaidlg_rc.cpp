/*
 * Lays the two channels out as a grid, using the control table that also drives the exchange.
 */
#include "pages/lcd/lcdpidaidlg.h"

DlgTemplate CLcdPidAiDlg::Template(const CPageFields& f) { return ChannelGridTemplate(f, "通道参数", kChannels, kControls); }
