#include "pages/lcd/lcdjlyaicfg.h"

#include "pages/lcd/lcdailists.h"

DlgTemplate CLcdJlyAiCfg::Template(const CPageFields& /*fields*/) {
    return ChannelGridTemplate(IDD, "通道参数", kChannels, kControls, kLcdSignalList, kLcdRecorderUnitList);
}
