#include "pages/lcd/lcdjlyaocfgdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdJlyAoCfgDlg::Template(const CPageFields& /*fields*/) {
    LcdGridSpec s;
    s.caption = "输出参数";
    s.heading = "输出%d";
    s.columns = 4;
    s.perBand = 4;
    s.cellWidth = 64;
    s.labelWidth = 60;
    // The "输入通道" entries are replaced by the page for the recorder shown.
    s.rows = LcdOutputRows([](int) { return std::vector<CString>{"1", "2", "3", "4"}; });
    DlgTemplate t = LcdGridTemplate(s);
    // The fourth column's heading is shown or hidden with the fourth output.
    for (DlgControl& c : t.controls)
        if (c.kind == WndKind::Static && c.text == "输出4") c.id = 1717;
    return t;
}
