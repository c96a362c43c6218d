/*
 * Arranges the eight settings in two columns of four, communication first, and puts the read and
 * write buttons below them.
 */
#include "pages/flow/mfcsysdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate MfcSysDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 64;
    l.Row(f.Field(kCommodeId)).Row(f.Field(kAddrId)).Row(f.Field(kBaudId)).Row(f.Field(kParityId));
    l.NextColumn()
        .Row(f.Field(kStopbitsId))
        .Row(f.Field(kRecintId))
        .Row(f.Field(kCopiesId))
        .Row(f.Field(kCycdispId))
        .Fit();
    // Starts at t.cy, so it has to follow the Fit that ends the columns.
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
