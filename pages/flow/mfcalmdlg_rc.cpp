#include "pages/flow/mfcalmdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate MfcAlmDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "报警、变送";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    // "输入通道" under its group's caption; the fields' labels name the group.
    l.BeginGroup("报警")
        .Row("输入通道", f.Control(1257))
        .Row(f.Field(1263))
        .Row(f.Field(1269))
        .Row(f.Field(1275))
        .EndGroup();
    l.NextColumn()
        .BeginGroup("变送")
        .Row("输入通道", f.Control(1286))
        .Row(f.Field(1282))
        .Row(f.Field(1290))
        .Row(f.Field(1291))
        .EndGroup()
        .Fit();
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
