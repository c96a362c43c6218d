#include "pages/lcd/lcdspidaidlg.h"

#include "pages/lcd/lcdailists.h"

DlgTemplate CLcdsPidAiDlg::Template(const CPageFields& /*fields*/) {
    return ChannelGridTemplate(IDD, "通道参数", kChannels, kControls, kLcdSignalList, kLcdUnitList);
}
