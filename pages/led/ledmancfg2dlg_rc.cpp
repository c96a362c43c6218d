#include "pages/led/ledmancfg2dlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"

namespace {

// The rows name an output's fields without the output: the group's caption, the label of its
// type list, names it.
void OutputGroup(DlgLayout& l, const CPageFields& f, int type, int b, int k, int low, int high) {
    l.BeginGroup(f.Label(type))
        .Row("输出方式", f.Control(type))
        .Row("输出迁移零点", f.Control(b))
        .Row("输出迁移比例", f.Control(k))
        .Row("输出下限", f.Control(low))
        .Row("输出上限", f.Control(high))
        .EndGroup();
}

}  // namespace

DlgTemplate CLedManCfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 14;
    l.labelWidth = 70;
    l.controlWidth = 66;
    const int w = l.labelWidth;
    l.Skip(4);
    LedLinkRows(l, f);
    for (int id : {1132, 1090, 1091, 1094, 1096}) l.Row(f.Field(id));
    l.Skip(6)
        .Row(f.Field(1135))
        .Line(LedPercentLine(f, 1097, w, 66))
        .Line(LedPercentLine(f, 1105, w, 66))
        .Row(f.Field(1136))
        .Line(LedPercentLine(f, 1114, w, 66))
        .Row(f.Field(1115))
        .Line(LedPercentLine(f, 1119, w, 66))
        .Row(f.Field(1137))
        .Row(f.Field(1138));
    l.NextColumn(14);
    l.labelWidth = 60;
    // The inputs' rows name their fields without the input: the group's caption names it.
    l.BeginGroup("外给定")
        .Row("信号类型", f.Control(1079))
        .Row("小数点", f.Control(1080))
        .Row("单位", f.Control(1109))
        .Row("闪烁报警", f.Control(1098))
        .Row("滤波系数", f.Control(1104))
        .Row("输入迁移零点", f.Control(1083))
        .Row("输入迁移比例", f.Control(1084))
        .Row(f.Field(1085))
        .Row(f.Field(1086))
        .Row("闪烁报警下限", f.Control(1095))
        .Row("闪烁报警上限", f.Control(1101))
        .Row(f.Field(1102))
        .Row(f.Field(1103))
        .Row("测量量程下限", f.Control(1081))
        .Row("测量量程上限", f.Control(1082))
        .Line(LedPercentLine(f, 1108, 60, 66))
        .EndGroup();
    OutputGroup(l, f, 1133, 1088, 1089, 1092, 1093);
    l.NextColumn(8);
    l.BeginGroup("阀位反馈")
        .Row("信号类型", f.Control(1110))
        .Row("小数点", f.Control(1111))
        .Row("单位", f.Control(1116))
        .Row("闪烁报警", f.Control(1112))
        .Row("滤波系数", f.Control(1113))
        .Row("输入迁移零点", f.Control(1117))
        .Row("输入迁移比例", f.Control(1118))
        .Row("闪烁报警下限", f.Control(1124))
        .Row("闪烁报警上限", f.Control(1125))
        .Row(f.Field(1126))
        .Row(f.Field(1127))
        .Row("测量量程下限", f.Control(1128))
        .Row("测量量程上限", f.Control(1129))
        .EndGroup();
    OutputGroup(l, f, 1134, 1120, 1121, 1122, 1123);
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
