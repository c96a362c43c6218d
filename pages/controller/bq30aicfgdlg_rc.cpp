#include "pages/controller/bq30aicfgdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"

DlgTemplate BQ30AiCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输入";
    DlgGrid g;
    g.rows = 16;
    g.cols = 8;
    g.cellWidth = 48;
    g.cellHeight = 13;
    g.rowLabelWidth = 44;
    // The controls of input 1.
    static const int kFirst[] = {kTagId, kSignalId, kUnitId, kPointId, kLowId, kRangeId, kFilterId, kCutoffId};
    for (int first : kFirst) g.columnTitles.push_back(f.Name(first));
    for (int r = 0; r < 16; ++r) g.rowLabels.push_back(f.Item(kFirst[0] + r));  // the channel its labels name
    g.cell = [&f](int r, int c) {
        const int step = c == 0 || c == 3 ? 1 : 6;  // a row takes one tag and point id, six others
        return f.Control(kFirst[c] + step * r);
    };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t);
    return t;
}
