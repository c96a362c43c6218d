/*
 * Builds template 274 as a channel grid from the page's channels and controls and the signal and
 * unit lists.
 */
#include "pages/lcd/lcdailists.h"
#include "pages/lcd/lcdgasaidlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdGasAiDlgTemplate() {
    return CLcdAiPage::ChannelGridTemplate(274, "输入参数", CLcdGasAiDlg::kChannels, CLcdGasAiDlg::kControls,
                                           kLcdSignalList, kLcdUnitList);
}
