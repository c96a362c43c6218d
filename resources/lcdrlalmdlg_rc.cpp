/*
 * Builds template 259, an alarm grid with the default six columns in one band, five inputs and
 * three alarm types.
 */
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdRLAlmDlgTemplate() {
    LcdGridSpec s;
    s.id = 259;
    s.caption = "报警参数";
    s.heading = "通道%d";
    s.rows = LcdAlarmRows([](int) { return std::vector<CString>{"路1", "路2", "路3", "瞬时", "瞬热"}; },
                          [](int) { return std::vector<CString>{"无报警", "下限报警", "上限报警"}; });
    return LcdGridTemplate(s);
}
