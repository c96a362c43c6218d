/*
 * Builds the dialog from the field descriptions: the shared first-menu rows, then six coefficient
 * rows, with the widths set before the rows use them.
 */
#include "pages/led/ledllcfg1dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedLLCfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    LedMeterFirstMenuRows(l, f);
    for (int id : {kA1Id, kA2Id, kLuId, kLu0Id, kTId, kPId}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
