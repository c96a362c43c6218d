/*
 * Builds template 269, an output grid with four outputs in one band and the channels, volumes and
 * masses as sources.
 */
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdRjyAoDlgTemplate() {
    LcdGridSpec s;
    s.id = 269;
    s.caption = "输出参数";
    s.heading = "输出%d";
    s.columns = 4;
    s.perBand = 4;
    s.cellWidth = 64;
    s.labelWidth = 60;
    s.rows = LcdOutputRows([](int) { return std::vector<CString>{"通道1", "通道2", "容积1", "质量1", "容积2", "质量2"}; });
    return LcdGridTemplate(s);
}
