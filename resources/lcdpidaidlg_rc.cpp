/*
 * Builds template 229 as a channel grid from the page's channels and controls and the signal and
 * unit lists.
 */
#include "pages/lcd/lcdailists.h"
#include "pages/lcd/lcdpidaidlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdPidAiDlgTemplate() {
    return CLcdAiPage::ChannelGridTemplate(229, "通道参数", CLcdPidAiDlg::kChannels, CLcdPidAiDlg::kControls,
                                           kLcdSignalList, kLcdUnitList);
}
