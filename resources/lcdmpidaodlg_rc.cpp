#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdMPidAoDlgTemplate() {
    LcdGridSpec s;
    s.id = 309;
    s.caption = "输出参数";
    s.heading = "输出%d";
    s.columns = 4;
    s.perBand = 4;
    s.cellWidth = 64;
    s.labelWidth = 60;
    // The "输入通道" entries are replaced by the page for the controller shown.
    s.rows = LcdOutputRows([](int c) {
        return std::vector<CString>{"输入1变送", "输入2变送", "输入3变送", "输入4变送",
                                    CString::Formatted("回路%d控制", c + 1)};
    });
    return LcdGridTemplate(s);
}
