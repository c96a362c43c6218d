#include "pages/flow/llv16compdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

// The labels are the fields' without the flow's name.
DlgTemplate CLLV16CompDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "流量组态";
    DlgLayout l(t, 7, AddFlowButtons(t, f.OuterItem(kFlowNameId)));
    l.labelWidth = 40;
    l.controlWidth = 70;
    NameRows(l, f, {kFlowNameId, kFlowUnitId, kHeatUnitId});
    // The input lists as the resource holds them; the page fills them by its channel count.
    l.Row(f.Name(kFlowInId), DropList(kFlowInId, NumberedItems("无", "通道%d", 24)))
        .Row(f.Name(kTempInId), DropList(kTempInId, NumberedItems("常数", "通道%d", 24)))
        .Row(f.Name(kPresInId), DropList(kPresInId, NumberedItems("常数", "通道%d", 24)));
    NameRows(l, f, {kFlowPointId, kHeatPointId}).NextColumn(14);
    NameRows(l, f, {kFlowOnId, kHeatOnId, kTcId, kPcId, kRangeFlowId, kRangeHeatId, kFlowKId, kFlowBId}).NextColumn(14);
    NameRows(l, f, {kSumKId, kLowLimitId, kLowValueId, kHighLimitId, kHighKId, kPoffFlowId, kPoffHeatId}).Fit();
    AddReadWriteButtons(t);
    return t;
}
