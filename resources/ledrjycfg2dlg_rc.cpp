/*
 * Builds the second-level menu with id 198 in three columns: input type, alarms, communication,
 * units and decimal points, then input scaling, first transmitter and bar limits, then the second
 * transmitter and its bar limits. The columns are filled from top to bottom, and the buttons
 * follow once the layout has been fitted.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "resources/ledmenurows.h"

DlgTemplate LedRjyCfg2DlgTemplate() {
    // The four alarm rows share this list: no alarm first, then lower and upper limit for level,
    // volume and mass in turn.
    const std::vector<CString> alarmTypes = {"无报警", "液位下限", "液位上限", "容积下限",
                                             "容积上限", "质量下限", "质量上限"};
    DlgTemplate t;
    t.id = 198;
    t.caption = "二级菜单";
    DlgLayout l(t);
    // The third column's skip of 6 * 14 repeats this height, so change both together.
    l.rowHeight = 14;
    l.labelWidth = 60;
    l.controlWidth = 70;
    l.Row("信号类型", DropList(1079, {"0～20mA", "0～10mA", "4～20mA", "0～5V", "1～5V", "-5～5V", "0～10V"}))
        .Row("第一报警类型", DropList(1090, alarmTypes))
        .Row("第二报警类型", DropList(1091, alarmTypes))
        .Row("第三报警类型", DropList(1094, alarmTypes))
        .Row("第四报警类型", DropList(1096, alarmTypes))
        .Row("滤波系数", EditBox(1104))
        .Row("设备号", EditBox(1106))
        .Row("波特率", DropList(1099, kLedBaudList.Items()))
        .Row("报警打印", DropList(1100, kYesNoList.Items()))
        .Row("定时打印间隔", EditBox(1107))
        .Row("液位单位", DropList(1109, kLedUnitList.Items()))
        .Row("容积单位", DropList(1110, kLedUnitList.Items()))
        .Row("质量单位", DropList(1111, kLedUnitList.Items()))
        .Row("液位小数点", DropList(1080, kDecimalPointList.Items()))
        .Row("容积小数点", DropList(1097, kDecimalPointList.Items()))
        .Row("质量小数点", DropList(1098, kDecimalPointList.Items()))
        .Row("质量系数小数点", DropList(1105, kDecimalPointList.Items()))
        .NextColumn(10);
    // Applies to the second and third columns, whose labels are longer.
    l.labelWidth = 64;
    // Six scaling rows precede the first transmitter. The third column skips 6 * 14 = 84, so its
    // transmitter rows start level with the seventh row here, and the SV bar limits then stand
    // beside the PV ones.
    l.Row("输入迁移零点", EditBox(1083))
        .Row("输入迁移比例", EditBox(1084))
        .Row("容积迁移零点", EditBox(1085))
        .Row("容积迁移比例", EditBox(1086))
        .Row("质量迁移零点", EditBox(1108))
        .Row("质量迁移比例", EditBox(1112))
        .Row("第1变送迁移零点", EditBox(1088))
        .Row("第1变送迁移比例", EditBox(1089))
        .Row("第1变送量程下限", EditBox(1092))
        .Row("第1变送量程上限", EditBox(1093))
        .Row("PV光柱下限", EditBox(1102))
        .Row("PV光柱上限", EditBox(1103))
        .Row("测量量程下限", EditBox(1081))
        .Row("测量量程上限", EditBox(1082))
        .NextColumn(10)
        .Skip(6 * 14)  // level with the first transmitter's rows
        .Row("第2变送迁移零点", EditBox(1176))
        .Row("第2变送迁移比例", EditBox(1178))
        .Row("第2变送量程下限", EditBox(1122))
        .Row("第2变送量程上限", EditBox(1123))
        .Row("SV光柱下限", EditBox(1126))
        .Row("SV光柱上限", EditBox(1127))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
