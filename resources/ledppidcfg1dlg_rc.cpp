/*
 * Builds the first-level menu with id 175: alarms on the left, two sets of PID parameters for
 * lower and upper deviation on the right, and the buttons below.
 */
#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

DlgTemplate LedPPidCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 175;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    LedAlarmRows(l)
        .Row("控制环断线报警", EditBox(1103))
        .NextColumn(14);
    // The deviation labels are longer, so the right column gets wider labels than the alarm rows.
    l.labelWidth = 76;
    l.Row("控制模型", DropList(1135, {"单区PID", "双区PID"}))
        .Row("下偏差比例带 P", EditBox(1104))
        .Row("下偏差积分时间 I", EditBox(1105))
        .Row("下偏差微分时间 D", EditBox(1106))
        .Row("上偏差比例带 P", EditBox(1111))
        .Row("上偏差积分时间 I", EditBox(1112))
        .Row("上偏差微分时间 D", EditBox(1113))
        .Row("PID运算周期", EditBox(1107))
        .Row("输出周期", EditBox(1134))
        .Row("自整定", DropList(1108, {"停止", "进行"}))
        .Row("逻辑回差值", EditBox(1109))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
