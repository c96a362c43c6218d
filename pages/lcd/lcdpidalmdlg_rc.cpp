#include "pages/lcd/lcdpidalmdlg.h"

#include "resources/lcdchannelgrid.h"

DlgTemplate CLcdPidAlmDlg::Template(const CPageFields& /*fields*/) {
    LcdGridSpec s;
    s.caption = "报警参数";
    s.perBand = 3;
    s.cellWidth = 70;
    s.rows = LcdAlarmRows([](int) { return std::vector<CString>{"1", "2"}; },
                          [](int c) {
                              if (c == 2) return LcdRegulatorAlarmTypes({"反转输出", "正转输出", "PWM输出"});
                              if (c == 3) return LcdRegulatorAlarmTypes({"反转输出", "正转输出"});
                              return LcdRegulatorAlarmTypes();
                          });
    return LcdGridTemplate(s);
}
