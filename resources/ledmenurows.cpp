/*
 * Builds dialog rows and whole templates from a page's field descriptions: CPageFields supplies
 * labels, controls and list entries, while the code here decides order and geometry. The row
 * helpers append to the layout they are given and return it, so a caller can go on chaining rows,
 * columns or groups. A DlgLayout places its controls in the DlgTemplate it was constructed on. The
 * complete menus place their rows first, then call Fit, then add the buttons, because the buttons
 * are positioned from the size reached by then.
 */
#include "resources/ledmenurows.h"

#include <algorithm>
#include <utility>

#include "pages/common/pagefields.h"
#include "pages/led/ledindicatormenupage.h"
#include "pages/led/ledmetermenupage.h"
#include "pages/led/ledprogrampage.h"
#include "pages/led/ledsecondmenupage.h"

std::vector<DlgControl> LedPercentLine(const char* label, int labelWidth, int editWidth, int id) {
    // Positions stay zero because the list is meant for DlgLayout::Line, which sets the controls
    // side by side; just the sizes matter here.
    return {Label(label).At(0, 0, labelWidth, 8), EditBox(id).At(0, 0, editWidth, 12), Label("％").At(0, 0, 12, 8)};
}

DlgLayout& LedAlarmRows(DlgLayout& l, const CPageFields& f) {
    using P = CLedIndicatorMenuPage;
    // The order of the ids is the order of the rows: the four values come before the four bands,
    // not value and band in pairs.
    for (int id : {P::kLocId, P::kAlarmValue1Id, P::kAlarmValue2Id, P::kAlarmValue3Id, P::kAlarmValue4Id,
                   P::kAlarmBand1Id, P::kAlarmBand2Id, P::kAlarmBand3Id, P::kAlarmBand4Id})
        l.Row(f.Field(id));
    return l;
}

DlgLayout& LedMeasureRows(DlgLayout& l, int editWidth, const CPageFields& f) {
    using P = CLedSecondMenuPage;
    for (int id : {P::kSignalId, P::kPointId, P::kUnitId, P::kLowId, P::kRangeId, P::kInputZeroId, P::kInputSpanId,
                   P::kColdZeroId, P::kColdSpanId, P::kFilterId})
        l.Row(f.Named(id));
    // The cut-off line takes its label width from the layout but its edit width from the caller,
    // so set labelWidth first and pass the layout's controlWidth to keep the edits aligned.
    return l.Line(LedPercentLine(f, P::kCutoffId, l.labelWidth, editWidth))
        .Row(f.Named(P::kFlashAlarmId))
        .Row(f.Field(P::kFlashLowId))
        .Row(f.Field(P::kFlashHighId));
}

DlgLayout& LedRegulatorSecondInputRows(DlgLayout& l, const CPageFields& f) {
    using P = CLedSecondMenuPage;
    for (int id : {P::kSecondSignalId, P::kSecondPointId, P::kSecondLowId, P::kSecondRangeId, P::kSecondZeroId,
                   P::kSecondSpanId, P::kSecondFilterId})
        l.Row(f.Named(id));
    return l.Row(f.Field(P::kSvBarLowId)).Row(f.Field(P::kSvBarHighId));
}

DlgLayout& LedProgramSecondInputRows(DlgLayout& l, const CPageFields& f) {
    using P = CLedSecondMenuPage;
    // The filter comes third here but last in LedRegulatorSecondInputRows, and there are no
    // bar-graph limits, so the two functions are not interchangeable.
    for (int id : {P::kSecondSignalId, P::kSecondPointId, P::kSecondFilterId, P::kSecondLowId, P::kSecondRangeId,
                   P::kSecondZeroId, P::kSecondSpanId})
        l.Row(f.Named(id));
    return l;
}

DlgLayout& LedValveRows(DlgLayout& l, int editWidth, const CPageFields& f) {
    using P = CLedSecondMenuPage;
    // The percent line has a fixed label width of 64; with another labelWidth in the layout its
    // edit would not line up with the two rows above.
    return l.Row(f.Field(P::kValveTimeId))
        .Row(f.Field(P::kValveManualId))
        .Line(LedPercentLine(f, P::kValveBandId, 64, editWidth));
}

DlgLayout& LedLinkRows(DlgLayout& l, const CPageFields& f) {
    // The meters' second menus put their link fields on the same controls.
    using P = CLedSecondMenuPage;
    using M = CLedMeterSecondMenuPage;
    // One set of ids serves both kinds of menu; if a constant changes on one side, the build stops
    // instead of producing rows with the wrong control ids.
    static_assert(P::kAddrId == M::kAddrId && P::kBaudId == M::kBaudId && P::kAlarmPrintId == M::kAlarmPrintId &&
                  P::kTimedPrintId == M::kTimedPrintId);
    return l.Row(f.Field(P::kAddrId))
        .Row(f.Field(P::kBaudId))
        .Row(f.Field(P::kAlarmPrintId))
        .Row(f.Field(P::kTimedPrintId));
}

std::vector<DlgControl> LedPercentLine(const CPageFields& f, int id, int labelWidth, int editWidth) {
    return LedPercentLine(f.Label(id), labelWidth, editWidth, id);
}

void LedReadWriteButtons(DlgTemplate& t, int writeId) {
    // The current height is the top of the buttons. For a template of 320 by 200 they stand at x
    // 90 and 180, y 200, and the height becomes 221: 14 for the buttons and 7 for the margin.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(writeId, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
}

DlgTemplate LedRegulatorFirstMenu(const CPageFields& f, std::initializer_list<int> controls) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    LedAlarmRows(l, f).NextColumn(14);
    for (int id : controls) l.Row(f.Field(id));
    // Fit must come before the buttons, which are centred on t.cx and placed at t.cy.
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}

DlgLayout& LedMeterFirstMenuRows(DlgLayout& l, const CPageFields& f) {
    using P = CLedMeterFirstMenuPage;
    for (int id : {P::kLocId, P::kAlarmValue1Id, P::kAlarmValue2Id, P::kAlarmBand1Id, P::kAlarmBand2Id, P::kDisplayId,
                   P::kFlowOrHeatId})
        l.Row(f.Field(id));
    l.NextColumn(14);
    for (int id : {P::kFlowK1Id, P::kFlowK2Id, P::kFlowK3Id, P::kFlowK4Id}) l.Row(f.Field(id));
    return l;
}

DlgLayout& LedMeterChannelGroup(DlgLayout& l, const CPageFields& f, int channel) {
    // The channel indexes the table directly, without a range check.
    const CLedMeterSecondMenuPage::ChannelIds& ids = CLedMeterSecondMenuPage::kChannelIds[channel];
    l.BeginGroup(f.Item(ids.signal));
    // An inputMode id of zero marks a channel without that field, and its row is left out.
    if (ids.inputMode) l.Row(f.Named(ids.inputMode));
    for (int id : {ids.signal, ids.unit, ids.point, ids.zero, ids.span, ids.low, ids.range}) l.Row(f.Named(id));
    return l.EndGroup();
}

DlgLayout& LedMeterOutputGroup(DlgLayout& l, const CPageFields& f) {
    using P = CLedMeterSecondMenuPage;
    l.BeginGroup("变送输出");
    for (int id : {P::kOutput1ZeroId, P::kOutput1SpanId, P::kOutput2ZeroId, P::kOutput2SpanId, P::kOutputLowId,
                   P::kOutputRangeId})
        l.Row(f.Field(id));
    return l.EndGroup();
}

std::vector<CString> LedMeterFormulaModels(int count) {
    std::vector<CString> items = {"0：无补偿"};
    // Groups count from 0 and hold seven models counted from 1: k = 7 gives "7：0－7" and k = 8
    // gives "8：1－1". The entry's index equals k.
    for (int k = 1; k <= count; ++k) items.push_back(CString::Formatted("%d：%d－%d", k, (k - 1) / 7, (k - 1) % 7 + 1));
    return items;
}


DlgTemplate LedSegmentsTemplate(const CPageFields& f, UINT id, std::vector<DlgControl> header,
                                const std::vector<std::pair<int, int>>& columns) {
    // A column is 14 + 34 + 44 wide, plus two gaps of 2 between its parts and 10 before the next
    // column, 106 in total.
    constexpr int kNumber = 14, kTime = 34, kValue = 44, kColumn = kNumber + kTime + kValue + 4 + 10;
    constexpr int kRow = 13;
    DlgTemplate t;
    t.id = id;
    t.caption = "曲线设定";
    DlgLayout l(t);
    l.labelWidth = 36;
    l.controlWidth = 44;
    l.Line(std::move(header), 6);
    // The segments are placed by hand from this fixed top, so the header has to fit on one line
    // above y = 27.
    const int top = 7 + 20;
    int bottom = top;
    for (size_t c = 0; c < columns.size(); ++c) {
        const int x = 7 + static_cast<int>(c) * kColumn;
        const auto [first, last] = columns[c];
        // The names of the column's first segment's fields ("时间" of "第1段时间").
        const int firstCtrl = CLedProgramPage::TimeControl(first);
        t.controls.push_back(Label(f.Name(firstCtrl)).At(x + kNumber + 2, top, kTime, 8));
        t.controls.push_back(Label(f.Name(firstCtrl + 1)).At(x + kNumber + kTime + 4, top, kValue, 8));
        for (int n = first; n <= last; ++n) {
            // With first = 1, segment 17 lies at 27 + 12 + 16 * 13 = 247, and its edits end at
            // 259.
            const int y = top + 12 + (n - first) * kRow;
            const int ctrl = CLedProgramPage::TimeControl(n);
            t.controls.push_back(Label(CString::Formatted("%d", n)).At(x, y + 2, kNumber, 8));
            t.controls.push_back(EditBox(ctrl).At(x + kNumber + 2, y, kTime, 12));
            t.controls.push_back(EditBox(ctrl + 1).At(x + kNumber + kTime + 4, y, kValue, 12));
            // Columns may differ in length, so the lowest edit of the whole table decides the
            // height.
            bottom = std::max(bottom, y + 12);
        }
    }
    l.Fit();
    // Replaces the height from Fit with one measured from the segment rows, and must precede the
    // buttons, which start at t.cy.
    t.cy = bottom + 8;
    LedReadWriteButtons(t);
    t.cx = std::max(t.cx, 7 + static_cast<int>(columns.size()) * kColumn);
    return t;
}

DlgTemplate LedProgramTemplate(const CPageFields& f, const std::vector<std::pair<int, int>>& columns) {
    using P = CLedProgramPage;
    // The id is passed as 0, so a caller that needs another one sets it on the returned template.
    return LedSegmentsTemplate(
        f, 0,
        {Label(f.Label(P::kTimeUnitId)).At(0, 0, 36, 8), f.Control(P::kTimeUnitId).At(0, 0, 40, 60),
         Label(f.Label(P::kStartSegmentId)).At(0, 0, 36, 8), f.Control(P::kStartSegmentId).At(0, 0, 34, 12),
         Label(f.Label(P::kLoopSegmentId)).At(0, 0, 36, 8), f.Control(P::kLoopSegmentId).At(0, 0, 34, 12),
         Label(f.Label(P::kHysteresisId)).At(0, 0, 28, 8), f.Control(P::kHysteresisId).At(0, 0, 44, 12)},
        columns);
}
