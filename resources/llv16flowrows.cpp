#include "resources/llv16flowrows.h"

#include <algorithm>

#include "pages/flow/llv16flowpage.h"

int AddFlowButtons(DlgTemplate& t) {
    for (int k = 0; k < CLLV16FlowPage::kMaxFlows; ++k)
        t.controls.push_back(
            PushButton(CLLV16FlowPage::kFlowButtons[k], CString::Formatted("流量%d", k + 1)).At(7 + 42 * k, 7, 38, 14));
    t.controls.push_back(Label("流量1", CLLV16FlowPage::kCurFlowLabel).At(7, 26, 80, 8));
    t.cx = std::max(t.cx, 7 + 42 * CLLV16FlowPage::kMaxFlows + 3);
    return 40;
}

void AddReadWriteButtons(DlgTemplate& t, int writeId) {
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(writeId, "写入").At(t.cx / 2 + 10, y, 50, 14));
    t.cy = y + 14 + 7;
}

std::vector<CString> NumberedItems(const char* first, const char* fmt, int count) {
    std::vector<CString> items = {first};
    for (int k = 1; k <= count; ++k) items.push_back(CString::Formatted(fmt, k));
    return items;
}

DlgLayout& FluidRows(DlgLayout& l, const std::vector<CString>& media, const std::vector<CString>& referenceTemps) {
    return l.Row("测量介质", DropList(1372, media))
        .Row("大气压力", EditBox(1373))
        .Row("标况温度", DropList(1374, referenceTemps))
        .Row("标况密度", EditBox(1375))
        .Row("相对湿度", EditBox(1376))
        .Row("标况湿度", EditBox(1386))
        .Row("干  度", EditBox(1377))
        .Row("压缩系数", EditBox(1378))
        .NextColumn(14)
        .Row("等熵指数", EditBox(1379))
        .Row("动力粘度", EditBox(1380))
        .Row("系数A1", EditBox(1381))
        .Row("系数A2", EditBox(1382))
        .Row("标况热焓", EditBox(1385))
        .Row("系数B1", EditBox(1383))
        .Row("系数B2", EditBox(1384));
}

DlgGrid SegmentGrid(std::function<DlgControl(int row, int col)> cell) {
    DlgGrid g;
    g.rows = 8;
    g.cols = 2;
    g.cellWidth = 60;
    g.columnTitles = {"段上限", "段系数"};
    g.rowLabelWidth = 30;
    for (int s = 1; s <= g.rows; ++s) g.rowLabels.push_back(CString::Formatted("第%d段", s));
    g.cell = std::move(cell);
    return g;
}

void AddShiftRows(DlgTemplate& t, int countId, const std::vector<CString>& counts, const std::vector<CString>& minutes,
                  int shifts, const std::function<std::array<int, 4>(int shift)>& ids) {
    std::vector<CString> hours;
    for (int h = 0; h < 24; ++h) hours.push_back(CString::Formatted("%d", h));
    t.controls.push_back(Label("班次总数：").At(7, 9, 44, 8));
    t.controls.push_back(DropList(countId, counts).At(55, 7, 50, 100));
    // Per row: hour list, "时", minute list, "分", twice.
    constexpr int kRowX = 40;
    constexpr int kList = 36;
    auto x = [](int part) { return kRowX + part * (kList + 14) + (part >= 2 ? 12 : 0); };
    int y = 28;
    t.controls.push_back(Label("起始时间").At(x(0), y, 80, 8));
    t.controls.push_back(Label("结束时间").At(x(2), y, 80, 8));
    y += 12;
    for (int k = 0; k < shifts; ++k, y += 16) {
        t.controls.push_back(Label(CString::Formatted("%d班：", k + 1)).At(7, y + 2, 30, 8));
        const std::array<int, 4> row = ids(k);
        for (int part = 0; part < 4; ++part) {
            t.controls.push_back(DropList(row[static_cast<size_t>(part)], part % 2 == 0 ? hours : minutes).At(x(part), y, kList, 100));
            t.controls.push_back(Label(part % 2 == 0 ? "时" : "分").At(x(part) + kList + 2, y + 2, 10, 8));
        }
    }
    t.cx = x(3) + kList + 20;
    t.cy = y + 6;
}
