#include "pages/lcd/lcdpidaidlg.h"

#include "pages/lcd/lcdailists.h"

DlgTemplate CLcdPidAiDlg::Template(const CPageFields& /*fields*/) {
    return ChannelGridTemplate(IDD, "通道参数", kChannels, kControls, kLcdSignalList, kLcdUnitList);
}
