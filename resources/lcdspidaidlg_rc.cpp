/*
 * Builds template 394 as a channel grid from the page's channels and controls and the signal and
 * unit lists.
 */
#include "pages/lcd/lcdailists.h"
#include "pages/lcd/lcdspidaidlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdsPidAiDlgTemplate() {
    return CLcdAiPage::ChannelGridTemplate(394, "通道参数", CLcdsPidAiDlg::kChannels, CLcdsPidAiDlg::kControls,
                                           kLcdSignalList, kLcdUnitList);
}
