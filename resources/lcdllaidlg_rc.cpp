/*
 * Builds template 248 as a channel grid, using the flow signal list where other input pages take
 * kLcdSignalList.
 */
#include "pages/lcd/lcdailists.h"
#include "pages/lcd/lcdllaidlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdLLAiDlgTemplate() {
    return CLcdAiPage::ChannelGridTemplate(248, "输入参数", CLcdLLAiDlg::kChannels, CLcdLLAiDlg::kControls,
                                           kLcdFlowSignalList, kLcdUnitList);
}
