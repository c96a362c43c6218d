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
    for (int id : {1150, 1151, 1152, 1153, 1154, 1155}) l.Row(f.Field(id));
    l.Fit();
    LedReadWriteButtons(t);
    return t;
}
