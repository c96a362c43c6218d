/*
 * Builds the gas input page's template by laying its control table out as a channel grid.
 */
#include "pages/lcd/lcdgasaidlg.h"

DlgTemplate CLcdGasAiDlg::Template(const CPageFields& f) {
    return ChannelGridTemplate(f, "输入参数", kChannels, kControls);
}
