/*
 * Builds the first-level menu with id 375 in two columns, alarm rows on the left and control-loop
 * parameters on the right, then fits the template and adds the read and write buttons.
 */
#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

DlgTemplate LedPid1Cfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 375;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    LedAlarmRows(l)
        .NextColumn(14)
        .Row("控制环断线报警", EditBox(1103))
        .Row("比例带", EditBox(1104))
        .Row("积分时间", EditBox(1105))
        .Row("微分时间", EditBox(1106))
        .Row("输出周期", EditBox(1134))
        .Row("输出周期2", EditBox(1135))
        .Row("抑制系数", EditBox(1309))
        .Row("自整定", DropList(1108, {"停止", "进行"}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
