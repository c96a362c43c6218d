#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "platform/dlglayout.h"

namespace {

DlgControl Percent() { return Label("％").At(0, 0, 12, 8); }

// A label, an edit box and the percent sign on one line.
std::vector<DlgControl> PercentLine(const char* label, int labelWidth, int id) {
    return {Label(label).At(0, 0, labelWidth, 8), EditBox(id).At(0, 0, 70, 12), Percent()};
}

}  // namespace

DlgTemplate LedPid1Cfg2DlgTemplate() {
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
    l.BeginGroup("测量信号")
        .Row("信号类型", DropList(1079, kLedSignalTypeList.Items()))
        .Row("小数点", DropList(1080, kDecimalPointList.Items()))
        .Row("单位", DropList(1109, kLedUnitList.Items()))
        .Row("测量量程下限", EditBox(1081))
        .Row("测量量程上限", EditBox(1082))
        .Row("输入迁移零点", EditBox(1083))
        .Row("输入迁移比例", EditBox(1084))
        .Row("冷端迁移零点", EditBox(1085))
        .Row("冷端迁移比例", EditBox(1086))
        .Row("滤波系数", EditBox(1104))
        .Line(PercentLine("小信号切除", 56, 1108))
        .Row("闪烁报警", DropList(1098, kYesNoList.Items()))
        .Row("闪烁报警下限", EditBox(1095))
        .Row("闪烁报警上限", EditBox(1101))
        .Row("PV光柱下限", EditBox(1102))
        .Row("PV光柱上限", EditBox(1103))
        .EndGroup();
    l.NextColumn(8);
    l.BeginGroup("外给定/阀位反馈")
        .Row("信号类型", DropList(1110, kLedSignalTypeList.Items()))
        .Row("小数点", DropList(1111, kDecimalPointList.Items()))
        .Row("测量量程下限", EditBox(1128))
        .Row("测量量程上限", EditBox(1129))
        .Row("输入迁移零点", EditBox(1117))
        .Row("输入迁移比例", EditBox(1118))
        .Row("滤波系数", EditBox(1113))
        .Row("SV光柱下限", EditBox(1126))
        .Row("SV光柱上限", EditBox(1127))
        .EndGroup();
    l.labelWidth = 64;
    l.BeginGroup("调节器功能")
        .Row("加热制冷模式", DropList(1147, {"标准模式", "加热制冷双输出"}))
        .Row("输出方式", DropList(1140, {"PWM输出", "模拟量输出", "阀位输出", "移相输出"}))
        .Row("输出方式2", DropList(1146, {"PWM输出", "模拟量输出"}))
        .Row("算式类型", DropList(1726, {"温度算式", "经典算式", "位式控制"}))
        .Row("控制方式", DropList(1135, {"单路输入PID", "双路阀位控制", "双路外给定"}))
        .EndGroup()
        .BeginGroup("阀门参数")
        .Row("阀位行程时间", EditBox(1143))
        .Row("正反转手动方式", DropList(1144, {"触点输出", "点动输出"}))
        .Line(PercentLine("阀门输出回差", 64, 1145))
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
        .Row("上电手自动状态", DropList(1137, {"手动", "自动", "记忆"}))
        .Line(PercentLine("控制输出下限", 64, 1092))
        .Line(PercentLine("控制输出上限", 64, 1093))
        .Row("控制回差", EditBox(1097))
        .Row(Label("SV光柱/SV数字显示：").At(0, 0, 138, 8))
        .Row(DropList(1141, pidDisplay).At(0, 0, 138, 100))
        .Row("设备号", EditBox(1106))
        .Row("波特率", DropList(1099, kLedBaudList.Items()))
        .Row("报警打印", DropList(1100, kYesNoList.Items()))
        .Row("定时打印", EditBox(1107))
        .Row("输出1迁移零点", EditBox(1088))
        .Row("输出1迁移比例", EditBox(1089))
        .Row("输出2迁移零点", EditBox(1120))
        .Row("输出2迁移比例", EditBox(1121))
        .Row("变送下限", EditBox(1122))
        .Row("变送上限", EditBox(1123))
        .Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
