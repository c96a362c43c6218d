/*
 * Builds the second-level menu with id 378 in three columns: measuring input, then second input,
 * valve and output scaling, then regulator functions, start-up, alarms and communication.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "resources/ledmenurows.h"

DlgTemplate LedPPid2Cfg2DlgTemplate() {
    // Both alarm rows take the same entries, so the extended list is built once.
    const std::vector<CString> alarms = kRegulatorAlarmTypeList.ItemsWith({"手自动输出"});
    DlgTemplate t;
    t.id = 378;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 13;
    l.labelWidth = 56;
    l.controlWidth = 66;
    LedMeasureRows(l.BeginGroup("测量信号"), 66)
        .EndGroup();
    l.NextColumn(8);
    LedProgramSecondInputRows(l.BeginGroup("外给定/阀位反馈"))
        .EndGroup();
    l.labelWidth = 64;
    // The valve group closes before the output limits, which therefore stand below its frame in
    // the same column. The literal widths 64 and 66 repeat labelWidth and controlWidth and have to
    // change with them.
    LedValveRows(l.BeginGroup("阀门参数"), 66)
        .EndGroup()
        .Line(LedPercentLine("控制输出下限", 64, 66, 1092))
        .Line(LedPercentLine("控制输出上限", 64, 66, 1093))
        .Row("输出1迁移零点", EditBox(1088))
        .Row("输出1迁移比例", EditBox(1089))
        .Row("输出2迁移零点", EditBox(1120))
        .Row("输出2迁移比例", EditBox(1121))
        .Row("变送下限", EditBox(1122))
        .Row("变送上限", EditBox(1123));
    l.NextColumn(8);
    l.BeginGroup("调节器功能")
        .Row("加热制冷模式", DropList(1147, {"标准模式", "加热制冷双输出"}))
        .Row("输出方式", DropList(1140, {"PWM输出", "模拟量输出", "阀位输出", "移相输出"}))
        .Row("输出方式2", DropList(1146, {"PWM输出", "模拟量输出"}))
        .Row("算式类型", DropList(1726, {"温度算式", "经典算式", "位式控制"}))
        .Row("控制方式", DropList(1135, {"单路输入PID", "双路阀位控制"}))
        .EndGroup()
        .Row("上电方式", DropList(1148, {"停止状态", "起始段运行", "测量值起步", "记忆段运行"}))
        .Row("作用方式", DropList(1139, {"正作用", "反作用"}))
        .Row("SV显示内容", DropList(1141, {"目标值", "输出值", "阀位值"}))
        .Row("第一报警类型", DropList(1090, alarms))
        .Row("第二报警类型", DropList(1091, alarms));
    LedLinkRows(l)
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
