#include "resources/orderinitlayout.h"

#include "pages/common/listtable.h"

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
    if (l.more) l.more(d);
    std::vector<DlgControl> buttons = {PushButton(1089, "初始化").At(0, 0, 50, 14)};
    for (DlgControl b : l.buttons) buttons.push_back(b.At(0, 0, 50, 14));
    d.Line(buttons, 8).Fit();
    return t;
}

void LedRangeTable(OrderInitLayout& l, std::vector<CString> titles, std::vector<CString> rows,
                   std::vector<std::vector<int>> cells) {
    l.channels = cells.empty() ? 0 : static_cast<int>(cells.front().size());
    l.channelTitles = std::move(titles);
    l.rangeRows = std::move(rows);
    const int lists = static_cast<int>(cells.size()) - 1;
    l.rangeCell = [cells = std::move(cells), lists](int row, int ch) {
        const int id = cells[static_cast<size_t>(row)][static_cast<size_t>(ch)];
        return row == lists ? DropList(id, kDecimalPointList.Items()) : EditBox(id);
    };
}

void LedTwoChannelRanges(OrderInitLayout& l) {
    LedRangeTable(l, {"通道一", "通道二"}, {"量程：", "", "小数点："}, {{1081, 1085}, {1082, 1086}, {1080, 1084}});
}

void LedOneChannelRanges(OrderInitLayout& l) {
    LedRangeTable(l, {}, {"量程：", "", "小数点："}, {{1692}, {1693}, {1696}});
}

void LedMeterRanges(OrderInitLayout& l) {
    LedRangeTable(l, {"温度通道", "压力通道", "流量通道"}, {"量程下限：", "量程上限：", "小数点："},
                  {{1081, 1085, 1087}, {1082, 1086, 1088}, {1080, 1084, 1111}});
}

std::vector<CString> CountItems(int top, bool withNone) {
    std::vector<CString> items;
    if (withNone) items.push_back("无");
    for (int n = 1; n <= top; ++n) items.push_back(CString::Formatted("%d", n));
    return items;
}

std::vector<std::pair<const char*, DlgControl>> RecorderFunctionLists() {
    return {{"通讯功能：", DropList(1098, kYesNoList.Items())},
            {"记录功能：", DropList(1099, kYesNoList.Items())},
            {"SD内存扩展功能：", DropList(1100, kYesNoList.Items())},
            {"USB转存功能：", DropList(1101, kYesNoList.Items())},
            {"打印功能：", DropList(1102, kYesNoList.Items())}};
}
