/*
 * Builds the first-level menu with id 366: alarm rows in the left column, PID parameters,
 * self-tuning and the logic hysteresis in the right, then the read and write buttons below the
 * fitted layout.
 */
#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

DlgTemplate LedPPid1Cfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 366;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    LedAlarmRows(l)
        .NextColumn(14);
    l.Row("控制环断线报警", EditBox(1103))
        .Row("比例带 P", EditBox(1104))
        .Row("积分时间 I", EditBox(1105))
        .Row("微分时间 D", EditBox(1106))
        .Row("抑制系数", EditBox(1309))
        .Row("输出周期", EditBox(1134))
        .Row("自整定", DropList(1108, {"停止", "进行"}))
        .Row("逻辑回差值", EditBox(1721))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
