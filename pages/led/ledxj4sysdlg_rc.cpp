#include "pages/led/ledxj4sysdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CLedXJ4SysDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 80;
    l.controlWidth = 100;
    l.Row(f.Field(1211))
        .Row(f.Field(1208))
        .Row(f.Field(1207))
        .Row(f.Field(1206))
        .Row(f.Field(1205))
        .Row(f.Field(1209))
        .Row(f.Field(1109))
        .Row(f.Field(1110))
        .Row(f.Field(1210))
        .Row(f.Field(1568))
        .Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
