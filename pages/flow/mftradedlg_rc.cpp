/*
 * Arranges the thirteen trade fields in two columns, seven on the left and six on the right, and
 * adds the buttons after the fields are fitted.
 */
#include "pages/flow/mftradedlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate CMfTradeDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "贸易参数";
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 80;
    // Each unit is followed by its number of decimals, although those registers lie at the end of
    // the block; rows are found by control id, not by register.
    l.Row(f.Field(kFlowunitId))
        .Row(f.Field(kFlowpointId))
        .Row(f.Field(kHeatunitId))
        .Row(f.Field(kHeatpointId))
        .Row(f.Field(kLowlimitId))
        .Row(f.Field(kLowvalueId))
        .Row(f.Field(kHighlimitId))
        .NextColumn(14)
        .Row(f.Field(kHighkId))
        .Row(f.Field(kSumkId))
        .Row(f.Field(kPoffflowId))
        .Row(f.Field(kPoffheatId))
        .Row(f.Field(kPcutoffId))
        .Row(f.Field(kTcutoffId))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
