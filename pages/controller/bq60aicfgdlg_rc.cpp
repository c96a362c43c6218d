#include "pages/controller/bq60aicfgdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"

namespace {
// Control ids of each row, channels 1 to 3.
const int kRows[][3] = {
    {2009, 2010, 2011}, {1253, 1257, 1261}, {1254, 1258, 1262}, {1272, 1274, 1275},
    {1256, 1260, 1264}, {1019, 1020, 1021}, {1255, 1259, 1263}, {1189, 1190, 1191},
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
    for (const auto& ids : kRows) g.rowLabels.push_back(f.Name(ids[0]));
    g.cell = [&f](int r, int c) { return f.Control(kRows[r][c]); };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t, 1023);
    return t;
}
