/*
 * Builds template 411, a grid of eight fields by three channels. kRows supplies both the row
 * labels and the control ids, and the cell callback picks the kind of control from the row index,
 * so the table and the switch must change together.
 */
#include "pages/common/listtable.h"
#include "pages/controller/bqlists.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"
#include "resources/pagetemplates.h"

namespace {
// Control ids of one row, channels 1 to 3.
struct Row {
    const char* label;
    int ids[3];
};
// The first four rows must keep their places, because the cell callback selects their lists by
// index; from index 4 on a row becomes an edit.
const Row kRows[] = {
    {"位号", {2009, 2010, 2011}},         {"信号类型", {1253, 1257, 1261}},   {"单位", {1254, 1258, 1262}},
    {"量程小数点", {1272, 1274, 1275}},   {"测量量程下限", {1256, 1260, 1264}}, {"测量量程上限", {1019, 1020, 1021}},
    {"滤波系数", {1255, 1259, 1263}},     {"小信号切除", {1189, 1190, 1191}},
};
// Indexed by channel: channel 1 has its own signal list, channels 2 and 3 share one.
const CListTable* const kSignals[] = {&kBq60Signal1List, &kBq60Signal23List, &kBq60Signal23List};
const CListTable* const kUnits[] = {&kBq60Unit1List, &kBq60Unit2List, &kBq60Unit3List};
}  // namespace

DlgTemplate BQ60AiCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 411;
    t.caption = "模拟输入";
    DlgGrid g;
    // The callback indexes kRows with r, so this must not exceed its eight entries.
    g.rows = 8;
    g.cols = 3;
    g.cellWidth = 60;
    g.cellHeight = 14;
    g.rowLabelWidth = 56;
    g.columnTitles = {"通道1", "通道2", "通道3"};
    for (const Row& r : kRows) g.rowLabels.emplace_back(r.label);
    // Row 1, column 2 takes id 1261 and the items of kSignals[2].
    g.cell = [](int r, int c) -> DlgControl {
        const int id = kRows[r].ids[c];
        switch (r) {
        case 0: return DropList(id, kBq60TagList.Items());
        case 1: return DropList(id, kSignals[c]->Items());
        case 2: return DropList(id, kUnits[c]->Items());
        case 3: return DropList(id, kFlowDecimalPointList.Items());
        default: return EditBox(id);
        }
    };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t, 1023);
    return t;
}
