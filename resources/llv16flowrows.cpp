/*
 * Adds the pieces that flow pages have in common straight to a template or a layout. The helpers
 * that take a CPageFields get labels and controls from the page's fields, so the wording and lists
 * stay in one place. AddFlowButtons and AddShiftRows write to the template and keep its size up;
 * NameRows and FluidRows only add rows to a layout, which the caller still has to Fit.
 */
#include "resources/llv16flowrows.h"

#include <algorithm>

#include "pages/common/pagefields.h"
#include "pages/flow/llv16flowpage.h"
#include "pages/flow/llv16fluiddlg.h"

int AddFlowButtons(DlgTemplate& t, const CString& heading) {
    for (int k = 0; k < CLLV16FlowPage::kMaxFlows; ++k)
        t.controls.push_back(
            PushButton(CLLV16FlowPage::kFlowButtons[k], CString::Formatted("流量%d", k + 1)).At(7 + 42 * k, 7, 38, 14));
    t.controls.push_back(Label(heading, CLLV16FlowPage::kCurFlowLabel).At(7, 26, 80, 8));
    // Buttons are 38 wide at a pitch of 42. With eight flows the last one ends at 339, and 7 + 336
    // + 3 = 346 leaves the same margin of 7 on the right. A template that is already wider keeps
    // its width.
    t.cx = std::max(t.cx, 7 + 42 * CLLV16FlowPage::kMaxFlows + 3);
    // The caption ends at 34, so this leaves 6 units below it.
    return 40;
}

std::vector<CString> NumberedItems(const char* first, const char* fmt, int count) {
    // The first item takes index 0, so index k is number k; a count of 0 gives that item alone.
    // The format must take exactly one int.
    std::vector<CString> items = {first};
    for (int k = 1; k <= count; ++k) items.push_back(CString::Formatted(fmt, k));
    return items;
}

DlgLayout& NameRows(DlgLayout& l, const CPageFields& f, std::initializer_list<int> ids) {
    // Rows follow the order of ids in the layout's current column; an empty list adds nothing.
    for (int id : ids) l.Row(f.Named(id));
    return l;
}

DlgLayout& FluidRows(DlgLayout& l, const CPageFields& f) {
    using P = CLLV16FluidDlg;
    // "干  度" spaced out to the width of its neighbours.
    return l.Row(f.Named(P::kMediumId))
        .Row(f.Named(P::kAtmosphereId))
        .Row(f.Named(P::kRefTempId))
        .Row(f.Named(P::kRefDensityId))
        .Row(f.Named(P::kHumidityId))
        .Row(f.Named(P::kRefHumidityId))
        .Row("干  度", f.Control(P::kDrynessId))
        .Row(f.Named(P::kCompressibilityId))
        .NextColumn(14)
        .Row(f.Named(P::kIsentropicId))
        .Row(f.Named(P::kViscosityId))
        .Row(f.Named(P::kA1Id))
        .Row(f.Named(P::kA2Id))
        .Row(f.Named(P::kRefEnthalpyId))
        .Row(f.Named(P::kB1Id))
        .Row(f.Named(P::kB2Id));
}

DlgGrid SegmentGrid(const CPageFields& f, std::function<int(int segment, int col)> ctrl) {
    DlgGrid g;
    g.rows = 8;
    g.cols = 2;
    g.cellWidth = 60;
    // Column titles come from segment 0's two fields and row labels from each segment's first
    // field, so those fields must exist and be named alike across segments.
    g.columnTitles = {f.Name(ctrl(0, 0)), f.Name(ctrl(0, 1))};
    g.rowLabelWidth = 30;
    for (int s = 0; s < g.rows; ++s) g.rowLabels.push_back(f.InnerItem(ctrl(s, 0)));  // "第1段"
    // The function is copied but the fields are held by reference, so they must outlive the grid
    // and its use.
    g.cell = [&f, ctrl](int r, int c) { return f.Control(ctrl(r, c)); };
    return g;
}

void AddShiftRows(DlgTemplate& t, const CPageFields& f, int countId, int shifts,
                  const std::function<std::array<int, 4>(int shift)>& ids) {
    t.controls.push_back(Label(f.Label(countId) + "：").At(7, 9, 44, 8));
    t.controls.push_back(f.Control(countId).At(55, 7, 50, 100));
    // Per row: hour list, "时", minute list, "分", twice.
    constexpr int kRowX = 40;
    constexpr int kList = 36;
    // Parts 0 to 3 start at 40, 90, 152 and 202: each list with its unit takes 50, and 12 more set
    // the end time apart from the start time.
    auto x = [](int part) { return kRowX + part * (kList + 14) + (part >= 2 ? 12 : 0); };
    int y = 28;
    t.controls.push_back(Label("起始时间").At(x(0), y, 80, 8));
    t.controls.push_back(Label("结束时间").At(x(2), y, 80, 8));
    y += 12;
    for (int k = 0; k < shifts; ++k, y += 16) {
        // The order is start hour, start minute, end hour, end minute, since even parts get the
        // hour unit and odd parts the minute unit below.
        const std::array<int, 4> row = ids(k);
        t.controls.push_back(Label(f.InnerItem(row[0]) + "：").At(7, y + 2, 30, 8));  // "1班："
        for (int part = 0; part < 4; ++part) {
            t.controls.push_back(f.Control(row[static_cast<size_t>(part)]).At(x(part), y, kList, 100));
            t.controls.push_back(Label(part % 2 == 0 ? "时" : "分").At(x(part) + kList + 2, y + 2, 10, 8));
        }
    }
    // Sets the size outright, 258 wide whatever was there before, so anything that widens the
    // template must come later. Three shifts bring y to 40 + 3 * 16 = 88 and the height to 94.
    t.cx = x(3) + kList + 20;
    t.cy = y + 6;
}
