/*
 * Builds the template as a channel grid from kControls.
 */
#include "pages/lcd/lcdllaidlg.h"

DlgTemplate CLcdLLAiDlg::Template(const CPageFields& f) {
    return ChannelGridTemplate(f, "输入参数", kChannels, kControls);
}
