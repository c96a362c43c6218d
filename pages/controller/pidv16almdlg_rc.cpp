/*
 * Builds the alarm page's dialog as a grid with one row per alarm and one column per field.
 * Titles, row labels and controls come from the field descriptions, so the loop shown must be
 * described when the template is made.
 */
#include "pages/controller/pidv16almdlg.h"

#include <algorithm>

#include "pages/common/pagefields.h"
#include "pages/controller/looptemplate.h"
#include "platform/dlglayout.h"

DlgTemplate CPidV16AlmDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "控制报警";
    // The loop buttons down the left; the four alarms of the loop shown in rows at their right.
    AddLoopButtons(t, kMaxLoops);
    DlgGrid g;
    g.rows = kAlarms;
    g.cols = 5;
    g.cellWidth = 56;
    g.cellHeight = 18;
    g.rowLabelWidth = 28;
    // The order of this table is the order of the columns; the titles and the cells both follow
    // it.
    static const int* const kColumns[] = {kFuncCtrl, kTypeCtrl, kPointCtrl, kValueCtrl, kDBandCtrl};
    for (const int* column : kColumns) g.columnTitles.push_back(f.Name(column[0]));
    for (int r = 0; r < kAlarms; ++r) g.rowLabels.push_back(f.InnerItem(kFuncCtrl[r]));  // "报警1"
    g.cell = [&f](int r, int c) { return f.Control(kColumns[c][r]); };
    DlgLayout l(t, 57, 21);
    l.Grid(g).Fit();
    // The loop buttons may reach lower than the grid: eight of them end at y 147, so the read and
    // write buttons start no higher than 155.
    const int y = std::max(t.cy, 7 + 18 * 8 + 4);
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 40, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 30, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
