/*
 * Builds template 183 by continuing the common first menu rows with six density and working
 * condition rows. The layout is fitted before the read and write buttons are added.
 */
#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

DlgTemplate LedLLCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 183;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    LedMeterFirstMenuRows(l)
        .Row("密度系数A1", EditBox(1150))
        .Row("密度系数A2", EditBox(1151))
        .Row("工况密度", EditBox(1152))
        .Row("标况密度", EditBox(1153))
        .Row("工况温度", EditBox(1154))
        .Row("工况压力", EditBox(1155))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
