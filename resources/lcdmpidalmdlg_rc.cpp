/*
 * Builds template 307, an alarm grid of two bands with three contacts each.
 */
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdMPidAlmDlgTemplate() {
    LcdGridSpec s;
    s.id = 307;
    s.caption = "报警参数";
    s.perBand = 3;
    s.cellWidth = 70;
    s.rows = LcdAlarmRows([](int) { return std::vector<CString>{"1", "2", "3", "4"}; },
                          [](int c) {
                              std::vector<CString> items = LcdRegulatorAlarmTypes();
                              // The first two contacts keep the common types. From the third on,
                              // each gets one loop's PWM output: c = 2 gives loop 1, c = 5 gives
                              // loop 4.
                              if (c >= 2) items.push_back(CString::Formatted("%d回路PWM输出", c - 1));
                              return items;
                          });
    return LcdGridTemplate(s);
}
