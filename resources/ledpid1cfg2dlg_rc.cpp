/*
 * Builds the second-level menu with id 376 in three columns: the measuring input, then second
 * input, regulator functions and valve, then alarms, limits, communication and transmitter output.
 * The shared helpers add their rows to whatever group or column is open, so the order of the calls
 * is the order on screen.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "resources/ledmenurows.h"

DlgTemplate LedPid1Cfg2DlgTemplate() {
    // The number varies fastest, so an entry's index is bar * 3 + number: output value for both is
    // 1 * 3 + 1 = 4.
    const std::vector<CString> pidDisplay = {"光柱:目标值,数字:目标值", "光柱:目标值,数字:输出值",
                                             "光柱:目标值,数字:阀位值", "光柱:输出值,数字:目标值",
                                             "光柱:输出值,数字:输出值", "光柱:输出值,数字:阀位值"};
    DlgTemplate t;
    t.id = 376;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 56;
    l.controlWidth = 70;
    // The helper returns the layout with the group still open, so the two bar limits land inside
    // the frame.
    LedMeasureRows(l.BeginGroup("测量信号"), 70)
        .Row("PV光柱下限", EditBox(1102))
        .Row("PV光柱上限", EditBox(1103))
        .EndGroup();
    l.NextColumn(8);
    LedRegulatorSecondInputRows(l.BeginGroup("外给定/阀位反馈"))
        .EndGroup();
    // Widened from 56 before the valve rows, whose percent line assumes labels of 64.
    l.labelWidth = 64;
    l.BeginGroup("调节器功能")
        .Row("加热制冷模式", DropList(1147, {"标准模式", "加热制冷双输出"}))
        .Row("输出方式", DropList(1140, {"PWM输出", "模拟量输出", "阀位输出", "移相输出"}))
        .Row("输出方式2", DropList(1146, {"PWM输出", "模拟量输出"}))
        .Row("算式类型", DropList(1726, {"温度算式", "经典算式", "位式控制"}))
        .Row("控制方式", DropList(1135, {"单路输入PID", "双路阀位控制", "双路外给定"}))
        .EndGroup();
    LedValveRows(l.BeginGroup("阀门参数"), 70)
        .EndGroup();
    l.NextColumn(10);
    l.labelWidth = 64;
    // The third and fourth alarm lists end in different entries, "正转输出" and "反转输出", so they cannot
    // share one list.
    l.Skip(4)
        .Row("给定值", EditBox(1124))
        .Row("第一报警类型", DropList(1090, kRegulatorAlarmTypeList.ItemsWith({"手自动输出"})))
        .Row("第二报警类型", DropList(1091, kRegulatorAlarmTypeList.ItemsWith({"手自动输出"})))
        .Row("第三报警类型", DropList(1094, kRegulatorAlarmTypeList.ItemsWith({"手自动输出", "正转输出"})))
        .Row("第四报警类型", DropList(1096, kRegulatorAlarmTypeList.ItemsWith({"手自动输出", "反转输出"})))
        .Row("作用方式", DropList(1139, {"正作用", "反作用"}))
        .Row("上电手自动状态", DropList(1137, {"手动", "自动", "记忆"}))
        .Line(LedPercentLine("控制输出下限", 64, 70, 1092))
        .Line(LedPercentLine("控制输出上限", 64, 70, 1093))
        .Row("控制回差", EditBox(1097))
        .Row(Label("SV光柱/SV数字显示：").At(0, 0, 138, 8))
        .Row(DropList(1141, pidDisplay).At(0, 0, 138, 100));
    LedLinkRows(l)
        .Row("输出1迁移零点", EditBox(1088))
        .Row("输出1迁移比例", EditBox(1089))
        .Row("输出2迁移零点", EditBox(1120))
        .Row("输出2迁移比例", EditBox(1121))
        .Row("变送下限", EditBox(1122))
        .Row("变送上限", EditBox(1123))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
