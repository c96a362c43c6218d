#include "pages/lcd/lcdjlyalmcfg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdJlyAlmCfg::Template(const CPageFields& /*fields*/) {
    LcdGridSpec s;
    s.caption = "报警参数";
    // The "输入通道" entries are replaced by the page for the recorder shown.
    s.rows = LcdAlarmRows([](int) { return std::vector<CString>{"1", "2", "3", "4"}; },
                          [](int) { return std::vector<CString>{"无报警", "下限报警", "上限报警"}; });
    return LcdGridTemplate(s);
}
