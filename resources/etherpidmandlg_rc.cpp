/*
 * Builds dialog template 381 as a grid of 14 rows and 3 columns plus two buttons. The cell
 * function turns a row and a column into a control with its id, and the buttons are placed once
 * Fit has settled the size.
 */
#include "resources/pagetemplates.h"

#include "platform/dlglayout.h"

DlgTemplate EtherPIDManDlgTemplate() {
    DlgTemplate t;
    t.id = 381;
    t.caption = "控制输出";
    // One row per loop: manual or automatic, self-tuning, output value. Loop 1 holds 1777,
    // 1779, 1778; loop n from 2 holds 1782, 1780, 1781 advanced by 3 per loop.
    DlgGrid g;
    g.rows = 14;
    g.cols = 3;
    g.cellWidth = 60;
    g.rowLabelWidth = 30;
    g.columnTitles = {"手自动状态", "自整定", "输出值"};
    for (int n = 1; n <= 14; ++n) g.rowLabels.push_back(CString::Formatted("回路%d", n));
    g.cell = [](int r, int c) {
        // r counts from 0, so loop 2 is r = 1 with base 0, and loop 14 is r = 13 with base 36 and
        // the ids 1818, 1816 and 1817. Loop 1 lies outside this sequence, so each case tests for
        // it.
        const int base = r == 0 ? 0 : 3 * (r - 1);
        switch (c) {
        case 0: return DropList(r == 0 ? 1777 : 1782 + base, {"手动", "自动"});
        case 1: return DropList(r == 0 ? 1779 : 1780 + base, {"停止", "开启"});
        default: return EditBox(r == 0 ? 1778 : 1781 + base);
        }
    };
    DlgLayout(t).Grid(g).Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 10, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
