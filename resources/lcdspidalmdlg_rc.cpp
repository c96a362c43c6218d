/*
 * Builds template 395, an alarm grid of two contacts in one band; no input list is supplied, just
 * the alarm types.
 */
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdsPidAlmDlgTemplate() {
    LcdGridSpec s;
    s.id = 395;
    s.caption = "报警参数";
    s.columns = 2;
    s.perBand = 2;
    s.cellWidth = 70;
    s.rows = LcdAlarmRows(nullptr, [](int) { return LcdRegulatorAlarmTypes(); });
    return LcdGridTemplate(s);
}
