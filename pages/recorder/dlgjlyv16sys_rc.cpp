#include "pages/recorder/dlgjlyv16sys.h"

#include "pages/common/pagefields.h"
#include "pages/recorder/systemgroups.h"
#include "platform/dlglayout.h"

DlgTemplate CDlgJlyV16Sys::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "系统组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    BeginPrintGroup(l, f, {kLanguageId, kMachineNameId, kTypeIntId, kTypeStartHourId, kTypeStartMinuteId, kAlmTypeId})
        .EndGroup();
    l.BeginGroup("输入").Row(f.Field(kColdAdjId)).Row(f.Field(kBurnModeId)).EndGroup();
    l.NextColumn(10);
    // The baud entries are set by the page for the model shown.
    l.BeginGroup("串行通讯").Row(f.Field(kAddrId)).Row(f.Field(kBaudId)).EndGroup();
    l.BeginGroup("以太网")
        .Row(f.Field(kIPId).At(0, 0, 80, 12))
        .Row(f.Field(kIPPortId))
        .EndGroup();
    l.Fit();
    AddReadWriteButtons(t, 40);
    return t;
}
