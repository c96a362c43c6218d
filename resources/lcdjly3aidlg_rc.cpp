/*
 * Builds template 363 as a channel grid from the page's channels and controls, with the recorder
 * unit list.
 */
#include "pages/lcd/lcdailists.h"
#include "pages/lcd/lcdjly3aidlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdJly3AiDlgTemplate() {
    return CLcdAiPage::ChannelGridTemplate(363, "通道参数", CLcdJly3AiDlg::kChannels, CLcdJly3AiDlg::kControls,
                                           kLcdSignalList, kLcdRecorderUnitList);
}
