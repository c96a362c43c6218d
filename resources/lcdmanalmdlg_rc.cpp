/*
 * Builds template 242, an alarm grid that keeps the default six columns in one band.
 */
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdManAlmDlgTemplate() {
    LcdGridSpec s;
    s.id = 242;
    s.caption = "报警参数";
    s.rows = LcdAlarmRows([](int) { return std::vector<CString>{"1", "2"}; },
                          [](int c) {
                              std::vector<CString> items = {"无报警", "下限报警", "上限报警", "手自动输出"};
                              // Columns count from 0, so the third and fourth contacts get the
                              // reverse and forward entries, at indexes 4 and 5.
                              if (c == 2 || c == 3) items.insert(items.end(), {"反转", "正转"});
                              return items;
                          });
    return LcdGridTemplate(s);
}
