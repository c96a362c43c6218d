/*
 * Builds template 185 in three columns: temperature and pressure channels, then the flow channel
 * and output group, then the general settings. The helpers add to the same layout, so the order of
 * the calls is the order on screen. Label widths are changed between columns and apply to the rows
 * added afterwards.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "resources/ledmenurows.h"

DlgTemplate LedLLCfg2DlgTemplate() {
    const std::vector<CString> timeUnits = LedMeterTimeUnits();
    DlgTemplate t;
    t.id = 185;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 44;
    l.controlWidth = 70;
    // The eight ids are told apart by position alone. The flow group below passes 0 in fourth
    // place, which keeps its later ids in their positions.
    LedMeterChannelGroup(l, "温度通道", {1166, 1163, 1169, 1174, 1081, 1082, 1167, 1168});
    LedMeterChannelGroup(l, "压力通道", {1080, 1164, 1170, 1175, 1085, 1086, 1117, 1118});
    l.NextColumn(8);
    l.labelWidth = 56;
    LedMeterChannelGroup(l, "流量通道", {1092, 1165, 1171, 0, 1093, 1094, 1119, 1124});
    LedMeterOutputGroup(l);
    l.NextColumn(10);
    l.labelWidth = 68;
    // The percent line gets 68 and 70 by hand, the same as labelWidth and controlWidth here;
    // change them together to keep it aligned. The first alarm list has six entries and the second
    // five, so they cannot share one table.
    l.Skip(4)
        .Row("公式模型", DropList(1103, LedMeterFormulaModels(28)))
        .Row("补偿系数", DropList(1172, {"线性", "非线性"}))
        .Row("质量体积", DropList(1109, {"质量流量", "体积流量"}))
        .Row("工况大气压", EditBox(1114))
        .Line(LedPercentLine("小信号切除", 68, 70, 1108))
        .Row("第一报警类型",
             DropList(1090, {"无报警", "下限报警", "上限报警", "过控自动1输出", "到控自动0输出", "到控自动清零"}))
        .Row("第二报警类型", DropList(1091, {"无报警", "下限报警", "上限报警", "过控手动1输出", "到控手动0输出"}))
        .Row("瞬时流量单位", DropList(1173, kLedUnitList.Items()))
        .Row("瞬时流量时间单位", DropList(1157, timeUnits))
        .Row("瞬时流量小数点", DropList(1159, kFlowDecimalPointList.Items()))
        .Row("累积流量小数点", DropList(1158, kFlowDecimalPointList.Items()))
        .Row("瞬时热能单位", DropList(1177, kLedUnitList.Items()))
        .Row("瞬时热能时间单位", DropList(1160, timeUnits))
        .Row("瞬时热能小数点", DropList(1162, kFlowDecimalPointList.Items()))
        .Row("累积热能小数点", DropList(1161, kFlowDecimalPointList.Items()))
        .Row("滤波系数", EditBox(1104))
        .Row("设备号", EditBox(1106))
        .Row("波特率", DropList(1099, kLedBaudList.Items()))
        .Row("报警打印", DropList(1100, kYesNoList.Items()))
        .Row("定时打印", EditBox(1107))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
