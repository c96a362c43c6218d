/*
 * Builds the first menu in two columns, the shared alarm rows with the loop-break alarm on the
 * left and the control fields on the right.
 */
#include "pages/led/ledppidcfg1dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPidCfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    LedAlarmRows(l, f).Row(f.Field(kLoopBreakAlarmId)).NextColumn(14);
    // Set after the alarm rows, so the wider labels affect the right column only.
    l.labelWidth = 76;
    for (int id : {kCtrltypeId, kP1Id, kI1Id, kD1Id, kP2Id, kI2Id, kD2Id, kT0Id, kT1Id, kAutoId, kManautoahId})
        l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
