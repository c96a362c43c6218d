/*
 * Builds the first-level menu with id 190 from the shared meter rows, continuing their second
 * column with three heat-meter fields.
 */
#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

DlgTemplate LedRLCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 190;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    LedMeterFirstMenuRows(l)
        .Row("瞬热系数KK", EditBox(1182))
        .Row("入口温度", EditBox(1180))
        .Row("出口温度", EditBox(1181))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
