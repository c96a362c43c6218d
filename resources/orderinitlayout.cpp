/*
 * Turns an OrderInitLayout into the template of an initialisation page, working from top to
 * bottom: the order-code choice, the function lists, the optional range table, the page's extra
 * rows and the button line. The helpers below it make the label and list pairs that fill the
 * functions field from a page's fields.
 */
#include "resources/orderinitlayout.h"

#include "pages/common/listtable.h"
#include "pages/common/pagefields.h"
#include "pages/init/orderinitpage.h"
#include "platform/dlglayout.h"

DlgTemplate OrderInitTemplate(const OrderInitLayout& l) {
    DlgTemplate t;
    t.id = l.id;
    t.caption = "初始化";
    DlgLayout d(t);
    d.labelWidth = 70;
    d.controlWidth = 90;
    d.Row(RadioButton(1694, "根据仪表选型初始化").At(0, 0, 120, 10))
        .BeginGroup("仪表选型：")
        .Row(EditBox(l.orderCodeEdit).At(0, 0, 200, 12))
        .EndGroup()
        .Row(RadioButton(1695, "根据功能设定初始化").At(0, 0, 120, 10))
        .BeginGroup("功能设定：");
    for (const auto& [label, list] : l.functions) d.Row(label, list);
    d.EndGroup();
    // The table needs both a channel count and a cell maker; calling an empty rangeCell would
    // throw, so a page without either simply gets no table.
    if (l.channels > 0 && l.rangeCell) {
        DlgGrid g;
        g.rows = static_cast<int>(l.rangeRows.size());
        g.cols = l.channels;
        g.cellWidth = 60;
        g.rowLabels = l.rangeRows;
        g.rowLabelWidth = 50;
        g.columnTitles = l.channelTitles;
        g.cell = l.rangeCell;
        d.Grid(g);
    }
    // An empty callback is skipped. It gets the layout while it is still open, so its rows land
    // between the table and the buttons.
    if (l.more) l.more(d);
    std::vector<DlgControl> buttons = {PushButton(1089, "初始化").At(0, 0, 50, 14)};
    // Works on copies, so the caller's layout stays unchanged; the size given here replaces
    // whatever the caller set.
    for (DlgControl b : l.buttons) buttons.push_back(b.At(0, 0, 50, 14));
    d.Line(buttons, 8).Fit();
    return t;
}

std::pair<CString, DlgControl> FunctionList(const CPageFields& f, int id) {
    return {f.Label(id) + "：", f.Control(id)};
}

std::vector<std::pair<CString, DlgControl>> FunctionLists(const CPageFields& f, std::initializer_list<int> ids) {
    std::vector<std::pair<CString, DlgControl>> lists;
    for (int id : ids) lists.push_back(FunctionList(f, id));
    return lists;
}

std::vector<CString> CountItems(int top, bool withNone) {
    return CListTable::Counts(top, withNone).Items();
}

std::vector<std::pair<CString, DlgControl>> RecorderFunctionLists(const CPageFields& f) {
    using R = CRecorderInitLists;
    // The order of these ids is the order of the rows on the page.
    return FunctionLists(f, {R::kCommList, R::kRecordList, R::kSdList, R::kUsbList, R::kPrintList});
}
