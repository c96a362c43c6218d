/*
 * Lays out the page as a grid with a row for each loop and three columns, then adds the read and
 * write buttons below a template built from the field description.
 */
#include "pages/controller/etherpidmandlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CEtherPIDManDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "控制输出";
    // One row per loop: manual or automatic, self-tuning, output value.
    DlgGrid g;
    g.rows = kLoops;
    g.cols = 3;
    g.cellWidth = 60;
    g.rowLabelWidth = 30;
    // Loop 1's fields supply the column titles for all rows.
    g.columnTitles = {f.Name(AutoModeControl(0)), f.Name(SelfTuneControl(0)), f.Name(OutputControl(0))};
    for (int n = 0; n < kLoops; ++n) g.rowLabels.push_back(f.Item(OutputControl(n)));
    g.cell = [&f](int r, int c) {
        return f.Control(c == 0 ? AutoModeControl(r) : c == 1 ? SelfTuneControl(r) : OutputControl(r));
    };
    DlgLayout(t).Grid(g).Fit();
    AddReadWriteButtons(t, 20);
    return t;
}
