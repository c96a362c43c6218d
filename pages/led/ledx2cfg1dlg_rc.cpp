#include "pages/led/ledx2cfg1dlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CLedx2Cfg1Dlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 80;
    l.controlWidth = 80;
    for (int id : {1098, 1092, 1093, 1099, 1100, 1094, 1097, 1101, 1102, 1104, 1105, 1107, 1108, 1103})
        l.Row(f.Field(id));
    l.Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 60)
        .Fit();
    return t;
}
