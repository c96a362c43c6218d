/*
 * Builds dialog template 404: a grid of 16 input channels with eight settings each, plus the read
 * and write buttons.
 */
#include "pages/common/listtable.h"
#include "pages/controller/bqlists.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ30AiCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 404;
    t.caption = "模拟输入";
    DlgGrid g;
    g.rows = 16;
    g.cols = 8;
    g.cellWidth = 48;
    g.cellHeight = 13;
    g.rowLabelWidth = 44;
    g.columnTitles = {"位号", "信号类型", "单位", "小数点", "量程下限", "量程上限", "滤波", "小信号切除"};
    for (int r = 1; r <= 16; ++r) g.rowLabels.push_back(CString::Formatted("输入通道%d：", r));
    g.cell = [](int r, int c) -> DlgControl {
        // Columns 1, 2 and 4 to 7 share a block of six ids per row, not in column order: 1895 to
        // 1900 for r = 0, 1985 to 1990 for r = 15, right below column 3's first id, 1991.
        switch (c) {
        case 0: return DropList(1354 + r, BqTagItems(r + 1));
        case 1: return DropList(1895 + 6 * r, kBqSignalTypeList.Items());
        case 2: return DropList(1896 + 6 * r, kBqUnitList.Items());
        case 3: return DropList(1991 + r, kDecimalPointList.Items());
        case 4: return EditBox(1898 + 6 * r);
        case 5: return EditBox(1899 + 6 * r);
        case 6: return EditBox(1897 + 6 * r);
        default: return EditBox(1900 + 6 * r);
        }
    };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t);
    return t;
}
