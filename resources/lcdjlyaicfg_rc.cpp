/*
 * Builds template 217 as a channel grid from the page's channels and controls, with the recorder
 * unit list.
 */
#include "pages/lcd/lcdailists.h"
#include "pages/lcd/lcdjlyaicfg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdJlyAiCfgTemplate() {
    return CLcdAiPage::ChannelGridTemplate(217, "通道参数", CLcdJlyAiCfg::kChannels, CLcdJlyAiCfg::kControls,
                                           kLcdSignalList, kLcdRecorderUnitList);
}
