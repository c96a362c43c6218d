#include "pages/lcd/lcdrjycompdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

// The channels the values belong to over two columns of edits, the values' names to their left.
DlgTemplate CLcdRjyCompDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "补偿参数";
    DlgGrid g;
    g.rows = kValues;
    g.cols = kChannels;
    g.cellWidth = 80;
    g.rowLabelWidth = 48;
    for (int c = 0; c < kChannels; ++c) g.columnTitles.push_back(f.Item(Control(c, 0)));
    for (int r = 0; r < kValues; ++r) g.rowLabels.push_back(f.Name(Control(0, r)));
    g.cell = [&f](int r, int c) { return f.Control(Control(c, r)); };
    DlgLayout(t)
        .Grid(g)
        .Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
