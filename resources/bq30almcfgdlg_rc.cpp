#include "pages/controller/bqlists.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ30AlmCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 406;
    t.caption = "报警参数";
    DlgGrid g;
    g.rows = 16;
    g.cols = 4;
    g.cellWidth = 64;
    g.cellHeight = 13;
    g.rowLabelWidth = 44;
    g.columnTitles = {"输入通道", "报警类型", "报警值", "报警回差"};
    g.rowLabels = BqNumberedItems("输出通道", 16);
    for (CString& s : g.rowLabels) s += "：";
    g.cell = [](int r, int c) -> DlgControl {
        const int id = BqRowControl(c, r);
        switch (c) {
        case 0: return DropList(id, BqNumberedItems("通道", 16));
        case 1: return DropList(id, kBq30AlarmTypeList.Items());
        default: return EditBox(id);
        }
    };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t);
    return t;
}
