/*
 * Builds template 159, the second-level menu of a two-loop meter, in three columns: a narrow one
 * for device and printing settings, then one group per loop. LoopGroup lays out both groups from a
 * LoopIds, so the loops differ only in control ids, caption and light-bar labels. The layout's
 * widths are changed between columns, and the buttons go in last, under the size Fit has worked
 * out.
 */
#include "resources/pagetemplates.h"

#include "pages/common/listtable.h"
#include "platform/dlglayout.h"

namespace {

// Control ids of one loop's group, in row order.
struct LoopIds {
    const char* caption;
    // The callers fill this struct by position with 26 plain ints, so a new or moved field must
    // change in both lists at the same place; a slip still compiles and binds a row to the wrong
    // control.
    int signal, point, unit, src1, type1, src2, type2, alg, filter, almfun, brkdis;
    int pb, pk, cb, ck, outb, outk, outlow, outrange, galow, gahigh, gzlow, gzhigh, low, range, cutoff;
    const char* gzLowLabel;
    const char* gzHighLabel;
};

void LoopGroup(DlgLayout& l, const LoopIds& g) {
    const std::vector<CString> sources = {"通道1", "通道2", "运算"};
    const std::vector<CString> types = {"无报警", "下限报警", "上限报警"};
    // Line takes explicit widths where Row uses the layout's, so the label width is read here to
    // keep both kinds of row aligned. The caller must have set it already.
    const int w = l.labelWidth;
    l.BeginGroup(g.caption)
        .Row("信号类型", DropList(g.signal, kLedSignalTypeList.Items()))
        .Row("小数点", DropList(g.point, kDecimalPointList.Items()))
        .Row("单位", DropList(g.unit, kLedUnitList.Items()))
        .Line({Label("第一报警类型").At(0, 0, w, 8), DropList(g.src1, sources).At(0, 0, 38, 100),
               DropList(g.type1, types).At(0, 0, 38, 100)})
        .Line({Label("第二报警类型").At(0, 0, w, 8), DropList(g.src2, sources).At(0, 0, 38, 100),
               DropList(g.type2, types).At(0, 0, 38, 100)})
        .Row("闪烁报警", DropList(g.alg, kYesNoList.Items()))
        .Row("滤波系数", EditBox(g.filter))
        .Row("报警功能", EditBox(g.almfun))
        .Row("断线显示值", DropList(g.brkdis, kBreakDisplayList.Items()))
        .Row("输入迁移零点", EditBox(g.pb))
        .Row("输入迁移比例", EditBox(g.pk))
        .Row("冷端迁移零点", EditBox(g.cb))
        .Row("冷端迁移比例", EditBox(g.ck))
        .Row("输出迁移零点", EditBox(g.outb))
        .Row("输出迁移比例", EditBox(g.outk))
        .Row("变送量程下限", EditBox(g.outlow))
        .Row("变送量程上限", EditBox(g.outrange))
        .Row("闪烁报警下限", EditBox(g.galow))
        .Row("闪烁报警上限", EditBox(g.gahigh))
        .Row(g.gzLowLabel, EditBox(g.gzlow))
        .Row(g.gzHighLabel, EditBox(g.gzhigh))
        .Row("测量量程下限", EditBox(g.low))
        .Row("测量量程上限", EditBox(g.range))
        .Line({Label("小信号切除").At(0, 0, w, 8), EditBox(g.cutoff).At(0, 0, 80, 12), Label("％").At(0, 0, 12, 8)})
        .EndGroup();
}

}  // namespace

DlgTemplate Ledx2Cfg2DlgTemplate() {
    DlgTemplate t;
    t.id = 159;
    t.caption = "二级菜单";
    DlgLayout l(t);
    // A loop group has 24 lines, so the row height decides how tall the dialog gets: 24 rows of 13
    // units come to 312.
    l.rowHeight = 13;
    l.labelWidth = 40;
    l.controlWidth = 44;
    l.Row("设备号", EditBox(1106))
        .Row("波特率", DropList(1099, kLedBaudList.Items()))
        .Row("报警打印", DropList(1100, kYesNoList.Items()))
        .Row("定时打印", EditBox(1107));
    // Wider settings for the loop groups, set before LoopGroup reads labelWidth. The 80 units hold
    // the pair of 38-unit lists in an alarm line and match the cutoff edit's fixed width.
    l.labelWidth = 54;
    l.controlWidth = 80;
    l.NextColumn(10);
    LoopGroup(l, {"第一路", 1079, 1080, 1109, 1133, 1090, 1134, 1091, 1098, 1104, 1105, 1097, 1083, 1084, 1085,
                  1086, 1088, 1089, 1092, 1093, 1095, 1101, 1102, 1103, 1081, 1082, 1108, "PV光柱下限", "PV光柱上限"});
    l.NextColumn(8);
    // The second loop's ids do not run on evenly: the cold-junction zero is 1131, between 1118 and
    // 1119, and the alarm source lists are 1132 and 1135.
    LoopGroup(l, {"第二路", 1110, 1111, 1116, 1132, 1094, 1135, 1096, 1112, 1113, 1114, 1115, 1117, 1118, 1131,
                  1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129, 1130, "SV光柱下限", "SV光柱上限"});
    l.Fit();
    const int y = t.cy;
    // Placed from the width and height Fit left, so no column may be added after this point.
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
