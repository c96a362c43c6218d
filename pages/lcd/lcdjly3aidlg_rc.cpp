#include "pages/lcd/lcdjly3aidlg.h"

#include "pages/lcd/lcdailists.h"

DlgTemplate CLcdJly3AiDlg::Template(const CPageFields& /*fields*/) {
    return ChannelGridTemplate(IDD, "通道参数", kChannels, kControls, kLcdSignalList, kLcdRecorderUnitList);
}
