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
    // A row of each field, channels 1 to 3, each titled by the channel its fields are named under.
    static const int* const kRows[] = {kTagIds, kSignalIds, kUnitIds, kPointIds,
                                       kLowIds, kRangeIds, kFilterIds, kCutoffIds};
    for (int c = 0; c < g.cols; ++c) g.columnTitles.push_back(f.Item(kRows[0][c]));
    for (const int* ids : kRows) g.rowLabels.push_back(f.Name(ids[0]));
    g.cell = [&f](int r, int c) { return f.Control(kRows[r][c]); };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t, 1023);
    return t;
}
