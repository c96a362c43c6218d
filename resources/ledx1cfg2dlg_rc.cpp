/*
 * Builds template 153, the second-level menu, in two columns: fifteen rows for signal, alarms,
 * communication and printing, then seventeen for zero and scale shifts, range limits and the
 * small-signal cutoff. The layout adds the controls to the template as the chain runs, and Fit
 * sizes the template to them. The two buttons are then placed by hand, centred on the finished
 * width.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "platform/dlglayout.h"

DlgTemplate Ledx1Cfg2DlgTemplate() {
    // Shared by the first three alarms. The fourth has its own list with a line-break alarm added
    // at the end, so indexes 0 to 2 mean the same in all four.
    const std::vector<CString> alarmTypes = {"无报警", "下限报警", "上限报警"};
    DlgTemplate t;
    t.id = 153;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    l.Row("信号类型", DropList(1079, kLedSignalTypeList.Items()))
        .Row("小数点", DropList(1080, kDecimalPointList.Items()))
        .Row("第一报警类型", DropList(1090, alarmTypes))
        .Row("第二报警类型", DropList(1091, alarmTypes))
        .Row("第三报警类型", DropList(1094, alarmTypes))
        .Row("第四报警类型", DropList(1096, {"无报警", "下限报警", "上限报警", "断线报警"}))
        .Row("闪烁报警", DropList(1098, kYesNoList.Items()))
        .Row("滤波系数", EditBox(1104))
        .Row("报警功能", EditBox(1105))
        .Row("断线显示值", DropList(1097, kBreakDisplayList.Items()))
        .Row("设备号", EditBox(1106))
        .Row("波特率", DropList(1099, kLedBaudList.Items()))
        .Row("报警打印", DropList(1100, kYesNoList.Items()))
        .Row("定时打印间隔", EditBox(1107))
        .Row("打印单位", DropList(1109, kLedUnitList.Items()))
        .NextColumn(14)
        .Row("输入迁移零点", EditBox(1083))
        .Row("输入迁移比例", EditBox(1084))
        .Row("冷端迁移零点", EditBox(1085))
        .Row("冷端迁移比例", EditBox(1086))
        .Row("输出1迁移零点", EditBox(1088))
        .Row("输出1迁移比例", EditBox(1089))
        .Row("输出2迁移零点", EditBox(1110))
        .Row("输出2迁移比例", EditBox(1111))
        .Row("变送量程下限", EditBox(1092))
        .Row("变送量程上限", EditBox(1093))
        .Row("闪烁报警下限", EditBox(1095))
        .Row("闪烁报警上限", EditBox(1101))
        .Row("光柱下限", EditBox(1102))
        .Row("光柱上限", EditBox(1103))
        .Row("测量量程下限", EditBox(1081))
        .Row("测量量程上限", EditBox(1082))
        .Line({Label("小信号切除").At(0, 0, 56, 8), EditBox(1108).At(0, 0, 76, 12), Label("％").At(0, 0, 12, 8)})
        .Fit();
    // "读取" and "写入" side by side below both columns.
    const int y = t.cy;
    // Needs the size that Fit has set. The buttons span cx/2 - 70 to cx/2 - 20 and cx/2 + 20 to
    // cx/2 + 70, which leaves 40 units between them around the middle.
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
