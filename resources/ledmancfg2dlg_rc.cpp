/*
 * Builds template 165 in three columns: general, alarm and control settings, then the external set
 * point with the first output, then the valve feedback with the second output. Local helpers make
 * the percent lines and the two output groups, which differ just in caption and ids. All columns
 * go into one layout, which is fitted before the buttons are placed.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "platform/dlglayout.h"

namespace {

// Makes a new label on each call, for the end of a line built by hand.
DlgControl Percent() { return Label("％").At(0, 0, 12, 8); }

// A label, an edit and "％" on one line.
DlgControl PercentLabel(const char* text, int width) { return Label(text).At(0, 0, width, 8); }

// The five ids are plain ints in the order type, zero, scale, low, high; swapping two still
// compiles but ties a label to the wrong control.
void OutputGroup(DlgLayout& l, const char* caption, int type, int b, int k, int low, int high) {
    l.BeginGroup(caption)
        .Row("输出方式", DropList(type, {"外给定变送", "阀位反馈变送", "模拟控制"}))
        .Row("输出迁移零点", EditBox(b))
        .Row("输出迁移比例", EditBox(k))
        .Row("输出下限", EditBox(low))
        .Row("输出上限", EditBox(high))
        .EndGroup();
}

}  // namespace

DlgTemplate LedManCfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 165;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 70;
    l.controlWidth = 66;
    // Hand-built percent lines do not go through Row(), so they take the label width from here to
    // line up with the rows around them.
    const int w = l.labelWidth;
    // Ids are unique within this template but not across the menus: 1094 is the third alarm's type
    // here and its value in template 163.
    l.Skip(4)
        .Row("设备号", EditBox(1106))
        .Row("波特率", DropList(1099, kLedBaudList.Items()))
        .Row("报警打印", DropList(1100, kYesNoList.Items()))
        .Row("定时打印", EditBox(1107))
        .Row("显示方式", DropList(1132, {"PV:外给定,SV:阀位反馈", "SV:外给定,PV:阀位反馈"}))
        .Row("第一报警类型", EditBox(1090))
        .Row("第二报警类型", EditBox(1091))
        .Row("第三报警类型", EditBox(1094))
        .Row("第四报警类型", EditBox(1096))
        .Skip(6)
        .Row("控制输出类型",
             DropList(1135, {"模拟量控制", "正反转无反馈触点", "正反转带反馈点动", "正反转带反馈触点"}))
        .Line({PercentLabel("控制量程下限", w), EditBox(1097).At(0, 0, 66, 12), Percent()})
        .Line({PercentLabel("控制量程上限", w), EditBox(1105).At(0, 0, 66, 12), Percent()})
        .Row("手转自动类型", DropList(1136, {"无限幅", "有限幅"}))
        .Line({PercentLabel("手转自动限幅", w), EditBox(1114).At(0, 0, 66, 12), Percent()})
        .Row("手转自动积分时间", EditBox(1115))
        .Line({PercentLabel("自动控制输出回差", w), EditBox(1119).At(0, 0, 66, 12), Percent()})
        .Row("上电手自动状态", DropList(1137, {"手动", "自动", "记忆"}))
        .Row("阀门类型", DropList(1138, {"无限位", "有限位"}));
    l.NextColumn(14);
    // Applies to the rows that follow, so the second and third columns have narrower labels than
    // the first. The percent line in this group repeats the 60 as a number and has to change with
    // it.
    l.labelWidth = 60;
    l.BeginGroup("外给定")
        .Row("信号类型", DropList(1079, kLedSignalTypeList.Items()))
        .Row("小数点", DropList(1080, kDecimalPointList.Items()))
        .Row("单位", DropList(1109, kLedUnitList.Items()))
        .Row("闪烁报警", DropList(1098, kYesNoList.Items()))
        .Row("滤波系数", EditBox(1104))
        .Row("输入迁移零点", EditBox(1083))
        .Row("输入迁移比例", EditBox(1084))
        .Row("冷端迁移零点", EditBox(1085))
        .Row("冷端迁移比例", EditBox(1086))
        .Row("闪烁报警下限", EditBox(1095))
        .Row("闪烁报警上限", EditBox(1101))
        .Row("PV光柱下限", EditBox(1102))
        .Row("PV光柱上限", EditBox(1103))
        .Row("测量量程下限", EditBox(1081))
        .Row("测量量程上限", EditBox(1082))
        .Line({PercentLabel("小信号切除", 60), EditBox(1108).At(0, 0, 66, 12), Percent()})
        .EndGroup();
    // The list has id 1133, the zero and scale edits 1088 and 1089, and the limits 1092 and 1093.
    OutputGroup(l, "第一输出方式", 1133, 1088, 1089, 1092, 1093);
    l.NextColumn(8);
    // Mirrors the external set point's rows with ids of its own, except that it has no cold
    // junction rows and no small signal cut-off.
    l.BeginGroup("阀位反馈")
        .Row("信号类型", DropList(1110, kLedSignalTypeList.Items()))
        .Row("小数点", DropList(1111, kDecimalPointList.Items()))
        .Row("单位", DropList(1116, kLedUnitList.Items()))
        .Row("闪烁报警", DropList(1112, kYesNoList.Items()))
        .Row("滤波系数", EditBox(1113))
        .Row("输入迁移零点", EditBox(1117))
        .Row("输入迁移比例", EditBox(1118))
        .Row("闪烁报警下限", EditBox(1124))
        .Row("闪烁报警上限", EditBox(1125))
        .Row("SV光柱下限", EditBox(1126))
        .Row("SV光柱上限", EditBox(1127))
        .Row("测量量程下限", EditBox(1128))
        .Row("测量量程上限", EditBox(1129))
        .EndGroup();
    OutputGroup(l, "第二输出方式", 1134, 1120, 1121, 1122, 1123);
    l.Fit();
    // The height is final only after Fit(). Each button is 50 wide and starts 70 left or 20 right
    // of the centre, which leaves 40 between them.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    // Extends the dialog past the buttons, 14 for their height and 7 as margin; without it they
    // would lie below the fitted height.
    t.cy = y + 14 + 7;
    return t;
}
