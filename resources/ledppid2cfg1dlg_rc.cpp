/*
 * Builds the first-level menu with id 377 in two columns, alarms and self-tuning on the left and
 * PID parameters on the right, with the buttons below.
 */
#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

DlgTemplate LedPPid2Cfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 377;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    // The alarm rows are written out because this menu has two alarms, while LedAlarmRows lists
    // four.
    l.Row("LoC", EditBox(1098))
        .Row("第一报警值", EditBox(1092))
        .Row("第二报警值", EditBox(1093))
        .Row("第一报警回差", EditBox(1099))
        .Row("第二报警回差", EditBox(1100))
        .Row("控制环断线报警", EditBox(1103))
        .Row("自整定", DropList(1108, {"停止", "进行"}))
        .NextColumn(14);
    l.Row("比例带", EditBox(1104))
        .Row("积分时间", EditBox(1105))
        .Row("微分时间", EditBox(1106))
        .Row("抑制系数", EditBox(1309))
        .Row("输出周期", EditBox(1134))
        .Row("输出周期2", EditBox(1135))
        .Row("逻辑回差值", EditBox(1721))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
