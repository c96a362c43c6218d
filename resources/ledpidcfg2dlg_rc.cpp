/*
 * Builds the second-level menu with id 171 in three columns: measuring input and control output,
 * then second input, regulator functions, valve and transmitter output, then alarms, display and
 * communication. Label widths are switched between groups, and a new width applies to the rows
 * added after it.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "resources/ledmenurows.h"

DlgTemplate LedPidCfg2DlgTemplate() {
    // Three number contents for the bar's target value come first, then the same three for its
    // output value; the entry's position is the list index.
    const std::vector<CString> pidDisplay = {"光柱:目标值,数字:目标值", "光柱:目标值,数字:输出值",
                                             "光柱:目标值,数字:阀位值", "光柱:输出值,数字:目标值",
                                             "光柱:输出值,数字:输出值", "光柱:输出值,数字:阀位值"};
    DlgTemplate t;
    t.id = 171;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 56;
    l.controlWidth = 70;
    LedMeasureRows(l.BeginGroup("测量信号"), 70)
        .Row("PV光柱下限", EditBox(1102))
        .Row("PV光柱上限", EditBox(1103))
        .EndGroup()
        .BeginGroup("控制输出")
        .Line(LedPercentLine("输出下限", 56, 70, 1092))
        .Line(LedPercentLine("输出上限", 56, 70, 1093))
        .Row("输出迁移零点", EditBox(1088))
        .Row("输出迁移比例", EditBox(1089))
        .EndGroup();
    l.NextColumn(8);
    LedRegulatorSecondInputRows(l.BeginGroup("外给定/阀位反馈"))
        .EndGroup();
    // The valve percent line further down has a fixed label width of 64, so its group needs this
    // width too.
    l.labelWidth = 64;
    l.BeginGroup("调节器功能")
        .Row("输出方式", DropList(1140, {"PWM输出", "模拟量输出", "阀位输出"}))
        .Row("控制方式", DropList(1135, {"单路输入PID", "双路阀位控制", "双路外给定"}))
        .EndGroup()
        .BeginGroup("阀门参数")
        .Row("阀门类型", DropList(1138, {"无限位", "有限位"}));
    // The valve group is already open and holds the valve type; the helper adds three more rows
    // before EndGroup closes the frame.
    LedValveRows(l, 70)
        .EndGroup();
    l.labelWidth = 56;
    l.BeginGroup("变送输出")
        .Row("输出迁移零点", EditBox(1120))
        .Row("输出迁移比例", EditBox(1121))
        .Row("变送下限", EditBox(1122))
        .Row("变送上限", EditBox(1123))
        .EndGroup();
    l.NextColumn(10);
    l.labelWidth = 64;
    l.Skip(4)
        .Row("给定值", EditBox(1124))
        .Row("第一报警类型", DropList(1090, kRegulatorAlarmTypeList.ItemsWith({"手自动输出"})))
        .Row("第二报警类型", DropList(1091, kRegulatorAlarmTypeList.ItemsWith({"手自动输出"})))
        .Row("第三报警类型", DropList(1094, kRegulatorAlarmTypeList.ItemsWith({"手自动输出", "正转输出"})))
        .Row("第四报警类型", DropList(1096, kRegulatorAlarmTypeList.ItemsWith({"手自动输出", "反转输出"})))
        .Row("作用方式", DropList(1139, {"正作用", "反作用"}))
        .Row("算式类型", DropList(1142, {"温控算式", "经典算式"}))
        .Row("上电手自动状态", DropList(1137, {"手动", "自动", "记忆"}))
        .Row(Label("SV光柱/SV数字显示：").At(0, 0, 138, 8))
        .Row(DropList(1141, pidDisplay).At(0, 0, 138, 100));
    // Fit follows the last row, since the buttons added next depend on the final width and height.
    LedLinkRows(l)
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
