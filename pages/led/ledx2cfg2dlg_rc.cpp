#include "pages/led/ledx2cfg2dlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"

namespace {

// Control ids of one loop's group, in row order.
struct LoopIds {
    const char* caption;
    int signal, point, unit, src1, type1, src2, type2, alg, filter, almfun, brkdis;
    int pb, pk, cb, ck, outb, outk, outlow, outrange, galow, gahigh, gzlow, gzhigh, low, range, cutoff;
};

// The rows name a loop's fields without the loop: the group's caption names it.
void LoopGroup(DlgLayout& l, const CPageFields& f, const LoopIds& g) {
    const int w = l.labelWidth;
    l.BeginGroup(g.caption)
        .Row("信号类型", f.Control(g.signal))
        .Row("小数点", f.Control(g.point))
        .Row("单位", f.Control(g.unit))
        .Line({Label("第一报警类型").At(0, 0, w, 8), f.Control(g.src1).At(0, 0, 38, 100),
               f.Control(g.type1).At(0, 0, 38, 100)})
        .Line({Label("第二报警类型").At(0, 0, w, 8), f.Control(g.src2).At(0, 0, 38, 100),
               f.Control(g.type2).At(0, 0, 38, 100)})
        .Row("闪烁报警", f.Control(g.alg))
        .Row("滤波系数", f.Control(g.filter))
        .Row("报警功能", f.Control(g.almfun))
        .Row("断线显示值", f.Control(g.brkdis))
        .Row("输入迁移零点", f.Control(g.pb))
        .Row("输入迁移比例", f.Control(g.pk))
        .Row("冷端迁移零点", f.Control(g.cb))
        .Row("冷端迁移比例", f.Control(g.ck))
        .Row("输出迁移零点", f.Control(g.outb))
        .Row("输出迁移比例", f.Control(g.outk))
        .Row("变送量程下限", f.Control(g.outlow))
        .Row("变送量程上限", f.Control(g.outrange))
        .Row("闪烁报警下限", f.Control(g.galow))
        .Row("闪烁报警上限", f.Control(g.gahigh))
        .Row(f.Field(g.gzlow))
        .Row(f.Field(g.gzhigh))
        .Row("测量量程下限", f.Control(g.low))
        .Row("测量量程上限", f.Control(g.range))
        .Line(LedPercentLine("小信号切除", w, 80, g.cutoff))
        .EndGroup();
}

}  // namespace

DlgTemplate CLedx2Cfg2Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "二级菜单";
    DlgLayout l(t);
    l.rowHeight = 13;
    l.labelWidth = 40;
    l.controlWidth = 44;
    LedLinkRows(l, f);
    l.labelWidth = 54;
    l.controlWidth = 80;
    l.NextColumn(10);
    LoopGroup(l, f, {"第一路", 1079, 1080, 1109, 1133, 1090, 1134, 1091, 1098, 1104, 1105, 1097, 1083, 1084, 1085,
                     1086, 1088, 1089, 1092, 1093, 1095, 1101, 1102, 1103, 1081, 1082, 1108});
    l.NextColumn(8);
    LoopGroup(l, f, {"第二路", 1110, 1111, 1116, 1132, 1094, 1135, 1096, 1112, 1113, 1114, 1115, 1117, 1118, 1131,
                     1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129, 1130});
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
