/*
 * Builds the first menu's dialog from a list of control ids, then adds the two buttons and sizes
 * the dialog to its contents.
 */
#include "pages/led/ledx2cfg1dlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CLedx2Cfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 80;
    l.controlWidth = 80;
    // The rows appear in the order of this list, whatever the ids' numeric order.
    for (int id : {kLocId, kAlmvalue1Id, kAlmvalue2Id, kAlmband1Id, kAlmband2Id, kAlmvalue3Id, kAlmvalue4Id,
                   kAlmband3Id, kAlmband4Id, kK1Id, kK2Id, kSubId, kPdisId, kSdisId})
        l.Row(f.Field(id));
    l.Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 60)
        .Fit();
    return t;
}
