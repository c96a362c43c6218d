/*
 * Builds a single column of rows with the read and write buttons beneath. The list of ids sets the
 * screen order, each alarm value directly followed by its hysteresis, because the id numbers
 * themselves run differently.
 */
#include "pages/led/ledmancfg1dlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CLedManCfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 60;
    l.controlWidth = 80;
    for (int id : {kLocId, kAlmvalue1Id, kAlmband1Id, kAlmvalue2Id, kAlmband2Id, kAlmvalue3Id, kAlmband3Id,
                   kAlmvalue4Id, kAlmband4Id, kVTId})
        l.Row(f.Field(id));
    l.Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
