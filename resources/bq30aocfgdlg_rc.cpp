#include "pages/controller/bqlists.h"
#include "platform/dlglayout.h"
#include "resources/ledmenurows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ30AoCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 405;
    t.caption = "模拟输出";
    // The source list as the regulator has it; the page fills it by type when it opens.
    std::vector<CString> sources = BqNumberedItems("通道", 16);
    for (const CString& s : BqNumberedItems("设定", 16)) sources.push_back(s);
    sources.emplace_back("PID输出");
    DlgGrid g;
    g.rows = 16;
    g.cols = 4;
    g.cellWidth = 64;
    g.cellHeight = 13;
    g.rowLabelWidth = 44;
    g.columnTitles = {"输入通道", "输出类型", "输出下限", "输出上限"};
    g.rowLabels = BqNumberedItems("输出通道", 16);
    for (CString& s : g.rowLabels) s += "：";
    g.cell = [sources](int r, int c) -> DlgControl {
        const int id = BqRowControl(c, r);
        switch (c) {
        case 0: return DropList(id, sources);
        case 1: return DropList(id, kBqOutputTypeList.Items());
        default: return EditBox(id);
        }
    };
    DlgLayout(t).Grid(g).Fit();
    LedReadWriteButtons(t);
    return t;
}
