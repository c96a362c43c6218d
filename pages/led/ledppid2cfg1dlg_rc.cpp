/*
 * Builds the first menu in two columns of seven rows: alarms and self-tuning on the left, the PID
 * values, periods and hysteresis on the right.
 */
#include "pages/led/ledppid2cfg1dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedPPid2Cfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    for (int id : {kLocId, kAlmvalue1Id, kAlmvalue2Id, kAlmband1Id, kAlmband2Id, kAlmlbaId, kAutoId})
        l.Row(f.Field(id));
    l.NextColumn(14);
    // The order of the ids is the order of the rows.
    for (int id : {kP1Id, kI1Id, kD1Id, kSFId, kT1Id, kT2Id, kPidautodvId}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
