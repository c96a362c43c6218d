#include "pages/led/ledmancfg1dlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CLedManCfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 60;
    l.controlWidth = 80;
    for (int id : {1098, 1092, 1099, 1093, 1100, 1094, 1101, 1097, 1102, 1133}) l.Row(f.Field(id));
    l.Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
