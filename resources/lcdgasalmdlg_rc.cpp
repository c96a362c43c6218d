/*
 * Builds template 276, an alarm grid with 90-unit cells. The default six columns at three per band
 * give two bands.
 */
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdGasAlmDlgTemplate() {
    LcdGridSpec s;
    s.id = 276;
    s.caption = "报警参数";
    s.perBand = 3;
    s.cellWidth = 90;
    s.rows = LcdAlarmRows(
        [](int) { return std::vector<CString>{"通道1", "通道2", "通道3", "通道4", "瞬时", "瞬热"}; },
        [](int) {
            // The two 保留 entries hold indexes 3 and 4, so the cumulative alarms start at index 5.
            return std::vector<CString>{"无报警",       "通道下限报警", "通道上限报警",     "保留",
                                        "保留",         "累积下限报警", "累积上限报警", "累积下限报警清零",
                                        "累积上限报警清零"};
        });
    return LcdGridTemplate(s);
}
