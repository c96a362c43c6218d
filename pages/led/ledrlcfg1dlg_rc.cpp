/*
 * Builds the first menu's dialog: the rows shared by the meters, then the heat coefficient and the
 * two temperatures, and the read and write buttons.
 */
#include "pages/led/ledrlcfg1dlg.h"

#include "pages/common/pagefields.h"
#include "resources/ledmenurows.h"

DlgTemplate CLedRLCfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    LedMeterFirstMenuRows(l, f).Row(f.Field(kKKId)).Row(f.Field(kTinId)).Row(f.Field(kTouId)).Fit();
    LedReadWriteButtons(t);
    return t;
}
