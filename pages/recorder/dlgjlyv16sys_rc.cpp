/*
 * Lays out the system page: SerialSystemColumns places the general and serial fields, the Ethernet
 * group with address and port follows, and the buttons come last, after the layout is fitted.
 */
#include "pages/recorder/dlgjlyv16sys.h"

#include "pages/common/pagefields.h"
#include "pages/recorder/systemgroups.h"
#include "platform/dlglayout.h"

DlgTemplate CDlgJlyV16Sys::Template(const CPageFields& f) {
    DlgTemplate t;
    DlgLayout l = SerialSystemColumns(
        t, f, {kLanguageId, kMachineNameId, kTypeIntId, kTypeStartHourId, kTypeStartMinuteId, kAlmTypeId},
        kColdAdjId, kBurnModeId, {kAddrId, kBaudId});
    l.BeginGroup("以太网")
        .Row(f.Field(kIPId).At(0, 0, 80, 12))
        .Row(f.Field(kIPPortId))
        .EndGroup();
    l.Fit();
    AddReadWriteButtons(t, 40);
    return t;
}
