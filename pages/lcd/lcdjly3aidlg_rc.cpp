/*
 * Builds the template from the same channel count and control table that the exchange uses.
 */
#include "pages/lcd/lcdjly3aidlg.h"

DlgTemplate CLcdJly3AiDlg::Template(const CPageFields& f) { return ChannelGridTemplate(f, "通道参数", kChannels, kControls); }
