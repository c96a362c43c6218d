/*
 * Builds template 278, an output grid with four outputs side by side in one band and six sources
 * to choose from.
 */
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdGasAoDlgTemplate() {
    LcdGridSpec s;
    s.id = 278;
    s.caption = "输出参数";
    s.heading = "输出%d";
    s.columns = 4;
    s.perBand = 4;
    s.cellWidth = 64;
    s.labelWidth = 60;
    s.rows = LcdOutputRows([](int) { return std::vector<CString>{"通道1", "通道2", "通道3", "通道4", "瞬时", "瞬热"}; });
    return LcdGridTemplate(s);
}
