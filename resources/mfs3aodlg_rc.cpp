/*
 * Builds a grid of two outputs in a single band, both offering the same five entries whatever the
 * column.
 */
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate MFs3AoDlgTemplate() {
    LcdGridSpec s;
    s.id = 392;
    s.caption = "输出参数";
    s.heading = "输出%d";
    s.columns = 2;
    s.perBand = 2;
    s.cellWidth = 70;
    s.labelWidth = 60;
    s.rows = LcdOutputRows([](int) { return std::vector<CString>{"通道1", "通道2", "通道3", "瞬时", "瞬热"}; });
    return LcdGridTemplate(s);
}
