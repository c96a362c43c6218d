/*
 * Builds template 267, an alarm grid with the default six columns in one band, six inputs and
 * three alarm types.
 */
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdRjyAlmDlgTemplate() {
    LcdGridSpec s;
    s.id = 267;
    s.caption = "报警参数";
    s.rows = LcdAlarmRows(
        [](int) { return std::vector<CString>{"通道1", "通道2", "容积1", "质量1", "容积2", "质量2"}; },
        [](int) { return std::vector<CString>{"无报警", "下限报警", "上限报警"}; });
    return LcdGridTemplate(s);
}
