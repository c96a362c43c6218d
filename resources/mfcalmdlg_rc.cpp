/*
 * Lays out the alarm settings and the transmission settings as two groups in neighbouring columns,
 * with the read and write buttons beneath. Both groups offer the same channel entries, but through
 * separate controls.
 */
#include "pages/flow/mfcalmdlg.h"
#include "platform/dlglayout.h"
#include "resources/lcdchannelgrid.h"
#include "resources/pagetemplates.h"

DlgTemplate MfcAlmDlgTemplate() {
    using P = MfcAlmDlg;
    DlgTemplate t;
    t.id = P::IDD;
    t.caption = "报警、变送";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    l.BeginGroup("报警")
        .Row("输入通道", DropList(1257, P::ChannelList().Items()))
        .Row("报警类型", DropList(1263, P::AlarmTypeList().Items()))
        .Row("报警值", EditBox(1269))
        .Row("报警回差", EditBox(1275))
        .EndGroup();
    l.NextColumn()
        .BeginGroup("变送")
        .Row("输入通道", DropList(1286, P::ChannelList().Items()))
        .Row("输出类型", DropList(1282, LcdOutputSignalTypes()))
        .Row("变送量程下限", EditBox(1290))
        .Row("变送量程上限", EditBox(1291))
        .EndGroup()
        .Fit();
    // A second layout starts at the height the first Fit left in t.cy, so it must come after that
    // Fit or the buttons would land on the groups.
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
