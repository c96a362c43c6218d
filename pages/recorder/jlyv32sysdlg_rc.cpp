/*
 * Lays out the system page, with printing and general settings in one column and input handling in
 * the next.
 */
#include "pages/recorder/jlyv32sysdlg.h"

#include "pages/common/pagefields.h"
#include "pages/recorder/systemgroups.h"
#include "platform/dlglayout.h"

DlgTemplate CJlyV32SysDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "系统组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    // The helper leaves its group open, so the alarm mail row can be added before EndGroup.
    BeginPrintGroup(l, f, {kLanguageId, kMachineNameId, kTypeIntId, kTypeStartHourId, kTypeStartMinuteId, kAlmTypeId})
        .Row(f.Field(kAlmEmailId))
        .EndGroup();
    l.NextColumn(10);
    l.BeginGroup("输入").Row(f.Field(kColdAdjId)).Row(f.Field(kBurnModeId)).EndGroup();
    l.Fit();
    AddReadWriteButtons(t, 40);
    return t;
}
