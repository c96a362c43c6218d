#include "pages/recorder/jlyv32comcfgdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CJlyV32ComCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "串口组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    l.BeginGroup("串行通讯")
        .Row(f.Field(kAddressId))
        .Row(f.Field(kBaudId))
        .Row(f.Field(kDataBitsId))
        .Row(f.Field(kParityId))
        .Row(f.Field(kStopBitsId))
        .Row(f.Field(kOrderId))
        .EndGroup();
    l.Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 10, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
