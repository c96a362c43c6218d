#include "pages/controller/bq60aicfgdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"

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
    // A row of each field, channels 1 to 3.
    static const int* const kRows[] = {kTagIds, kSignalIds, kUnitIds, kPointIds,
                                       kLowIds, kRangeIds, kFilterIds, kCutoffIds};
    for (const int* ids : kRows) g.rowLabels.push_back(f.Name(ids[0]));
    g.cell = [&f](int r, int c) { return f.Control(kRows[r][c]); };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t, 1023);
    return t;
}
