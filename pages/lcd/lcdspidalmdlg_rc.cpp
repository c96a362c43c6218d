#include "pages/lcd/lcdspidalmdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdsPidAlmDlg::Template(const CPageFields& /*fields*/) {
    LcdGridSpec s;
    s.caption = "报警参数";
    s.columns = 2;
    s.perBand = 2;
    s.cellWidth = 70;
    s.rows = LcdAlarmRows(nullptr, [](int) { return LcdRegulatorAlarmTypes(); });
    return LcdGridTemplate(s);
}
