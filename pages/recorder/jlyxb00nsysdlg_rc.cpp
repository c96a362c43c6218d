/*
 * Lays out the system page in two columns: display, input and communication groups on the left,
 * printing on the right. Fields bring their labels and lists from the page's description.
 */
#include "pages/recorder/jlyxb00nsysdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CJlyXB00NSysDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "系统组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 90;
    l.BeginGroup("显示").Row(f.Field(kLanguageId)).Row(f.Field(kMachineNameId)).EndGroup();
    l.BeginGroup("输入").Row(f.Field(kColdAdjId)).Row(f.Field(kBurnModeId)).EndGroup();
    l.BeginGroup("通讯").Row(f.Field(kAddressId)).Row(f.Field(kByteOrderId)).EndGroup();
    l.NextColumn(10);
    // Hour, minute and second carry the same label in the description, so it is shown once, from
    // the hour field, above one line with the three lists.
    l.BeginGroup("打印")
        .Row(f.Field(kAlmTypeId))
        .Row(f.Field(kTypeIntId))
        .Row(Label(f.Label(kTypeStartHourId)).At(0, 0, l.labelWidth, 8))
        .Line({f.Control(kTypeStartHourId).At(0, 0, 30, 120), Label("时").At(0, 0, 8, 8),
               f.Control(kTypeStartMinId).At(0, 0, 30, 120), Label("分").At(0, 0, 8, 8),
               f.Control(kTypeStartSecId).At(0, 0, 30, 120), Label("秒").At(0, 0, 8, 8)},
              2)
        .EndGroup();
    l.Fit();
    AddReadWriteButtons(t, 40);
    return t;
}
