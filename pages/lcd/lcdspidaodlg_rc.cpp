/*
 * Lays the two outputs out side by side and gives each row of lists its entries directly, without
 * consulting the fields.
 */
#include "pages/lcd/lcdspidaodlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdsPidAoDlg::Template(const CPageFields& /*fields*/) {
    LcdGridSpec s;
    s.caption = "输出参数";
    s.heading = "输出%d";
    s.columns = 2;
    s.perBand = 2;
    s.cellWidth = 64;
    s.labelWidth = 60;
    // The callback ignores the output index, so both outputs offer the same three signals.
    s.rows = LcdOutputRows([](int) { return std::vector<CString>{"输入1变送", "PID控制输出", "目标值变送"}; });
    return LcdGridTemplate(s);
}
