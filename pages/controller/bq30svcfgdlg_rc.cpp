/*
 * Lays out the loop buttons, a head of three columns with two rows each, and below it the program
 * of the loop shown as four grids side by side. The height returned by BqLoopButtons places the
 * head, and the grids are placed relative to it.
 */
#include "pages/controller/bq30svcfgdlg.h"

#include "pages/controller/bqlists.h"
#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

// The rows name the fields of the loop shown without the loop.
DlgTemplate BQ30SvCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "设定参数";
    const int top = BqLoopButtons(t, f.OuterItem(kSetTypeCombo));
    DlgLayout a(t, 7, top), b(t, 139, top), c(t, 271, top);
    for (DlgLayout* l : {&a, &b, &c}) {
        l->labelWidth = 44;
        l->controlWidth = 70;
    }
    a.Row(f.Named(kSetTypeCombo)).Row(f.Named(kSetValueEdit));
    b.Row(f.Named(kPowerModeCombo)).Row(f.Named(kTimeUnitCombo));
    c.Row(f.Named(kStartSegmentEdit)).Row(f.Named(kCycleSegmentEdit));
    // The program: four columns of eight segments, set value and time.
    for (int col = 0; col < 4; ++col) {
        DlgGrid g;
        g.rows = 8;
        g.cols = 2;
        g.cellWidth = 40;
        g.cellHeight = 13;
        g.rowLabelWidth = 24;
        // Segment 1's controls supply the titles for all four grids, since the field names are the
        // same in each segment.
        g.columnTitles = {f.Name(BqSegmentValueEdit(0)), f.Name(BqSegmentTimeEdit(0))};
        for (int r = 0; r < 8; ++r) g.rowLabels.push_back(CString::Formatted("%d段", 8 * col + r + 1));
        g.cell = [&f, col](int r, int c) {
            // Segments run down a column before moving to the next: col 2, row 3 gives j = 19, the
            // row labelled 20段.
            const int j = 8 * col + r;
            return f.Control(c == 0 ? BqSegmentValueEdit(j) : BqSegmentTimeEdit(j));
        };
        // The 2 * 16 + 6 clears the two head rows. A grid's labels and cells take 24 + 2 * 40 =
        // 104 units, which fits the step of 126.
        DlgLayout(t, 7 + 126 * col, top + 2 * 16 + 6).Grid(g).Fit();
    }
    LedReadWriteButtons(t);
    return t;
}
