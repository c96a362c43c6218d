/*
 * Builds the first-level menu with id 196 in one column: alarm rows, a wider display-content list,
 * then the buttons below.
 */
#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

DlgTemplate LedRjyCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 196;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 60;
    l.controlWidth = 80;
    LedAlarmRows(l)
        .Row("SV显示内容", DropList(1103, {"PV:液位,SV:容积", "PV:液位,SV:质量", "PV:容积,SV:液位", "PV:质量,SV:液位"})
                               .At(0, 0, 110, 60))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
