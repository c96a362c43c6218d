#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "platform/dlglayout.h"

namespace {

// "0：无补偿", then "k：d－m" for the formula of group d and model m.
std::vector<CString> FormulaModels() {
    std::vector<CString> items = {"0：无补偿"};
    for (int k = 1; k <= 28; ++k) items.push_back(CString::Formatted("%d：%d－%d", k, (k - 1) / 7, (k - 1) % 7 + 1));
    return items;
}

DlgControl Percent() { return Label("％").At(0, 0, 12, 8); }

}  // namespace

DlgTemplate LedLLCfg2DlgTemplate() {
    const std::vector<CString> inputModes = {"常数", "外部输入"};
    const std::vector<CString> timeUnits = {"秒", "分", "时", "10小时", "100小时", "1000小时"};
    DlgTemplate t;
    t.id = 185;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 44;
    l.controlWidth = 70;
    l.BeginGroup("温度通道")
        .Row("信号类型", DropList(1166, kLedSignalTypeList.Items()))
        .Row("小数点", DropList(1163, kFlowDecimalPointList.Items()))
        .Row("单位", DropList(1169, kLedUnitList.Items()))
        .Row("输入方式", DropList(1174, inputModes))
        .Row("量程下限", EditBox(1081))
        .Row("量程上限", EditBox(1082))
        .Row("迁移零点", EditBox(1167))
        .Row("迁移比例", EditBox(1168))
        .EndGroup()
        .BeginGroup("压力通道")
        .Row("信号类型", DropList(1080, kLedSignalTypeList.Items()))
        .Row("小数点", DropList(1164, kFlowDecimalPointList.Items()))
        .Row("单位", DropList(1170, kLedUnitList.Items()))
        .Row("输入方式", DropList(1175, inputModes))
        .Row("量程下限", EditBox(1085))
        .Row("量程上限", EditBox(1086))
        .Row("迁移零点", EditBox(1117))
        .Row("迁移比例", EditBox(1118))
        .EndGroup();
    l.NextColumn(8);
    l.labelWidth = 56;
    l.BeginGroup("流量通道")
        .Row("信号类型", DropList(1092, kLedSignalTypeList.Items()))
        .Row("小数点", DropList(1165, kFlowDecimalPointList.Items()))
        .Row("单位", DropList(1171, kLedUnitList.Items()))
        .Row("量程下限", EditBox(1093))
        .Row("量程上限", EditBox(1094))
        .Row("迁移零点", EditBox(1119))
        .Row("迁移比例", EditBox(1124))
        .EndGroup()
        .BeginGroup("变送输出")
        .Row("输出1迁移零点", EditBox(1088))
        .Row("输出1迁移比例", EditBox(1089))
        .Row("输出2迁移零点", EditBox(1176))
        .Row("输出2迁移比例", EditBox(1178))
        .Row("变送下限", EditBox(1122))
        .Row("变送上限", EditBox(1123))
        .EndGroup();
    l.NextColumn(10);
    l.labelWidth = 68;
    l.Skip(4)
        .Row("公式模型", DropList(1103, FormulaModels()))
        .Row("补偿系数", DropList(1172, {"线性", "非线性"}))
        .Row("质量体积", DropList(1109, {"质量流量", "体积流量"}))
        .Row("工况大气压", EditBox(1114))
        .Line({Label("小信号切除").At(0, 0, 68, 8), EditBox(1108).At(0, 0, 70, 12), Percent()})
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
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
