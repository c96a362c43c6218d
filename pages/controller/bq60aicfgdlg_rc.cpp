#include "pages/controller/bq60aicfgdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"

namespace {
// Control ids of one row, channels 1 to 3.
struct Row {
    const char* label;
    int ids[3];
};
const Row kRows[] = {
    {"位号", {2009, 2010, 2011}},         {"信号类型", {1253, 1257, 1261}},   {"单位", {1254, 1258, 1262}},
    {"量程小数点", {1272, 1274, 1275}},   {"测量量程下限", {1256, 1260, 1264}}, {"测量量程上限", {1019, 1020, 1021}},
    {"滤波系数", {1255, 1259, 1263}},     {"小信号切除", {1189, 1190, 1191}},
};
}  // namespace

DlgTemplate BQ60AiCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输入";
    DlgGrid g;
    g.rows = 8;
    g.cols = 3;
    g.cellWidth = 60;
    g.cellHeight = 14;
    g.rowLabelWidth = 56;
    g.columnTitles = {"通道1", "通道2", "通道3"};
    for (const Row& r : kRows) g.rowLabels.emplace_back(r.label);
    g.cell = [&f](int r, int c) { return f.Control(kRows[r].ids[c]); };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t, 1023);
    return t;
}
