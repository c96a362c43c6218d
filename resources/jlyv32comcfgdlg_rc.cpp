/*
 * Builds dialog template 372, one group of serial settings. The drop lists take their entries from
 * the page class, so a change to those lists reaches the dialog too.
 */
#include "resources/pagetemplates.h"

#include "pages/recorder/jlyv32comcfgdlg.h"
#include "platform/dlglayout.h"

DlgTemplate JlyV32ComCfgDlgTemplate() {
    using Page = CJlyV32ComCfgDlg;
    DlgTemplate t;
    t.id = 372;
    t.caption = "串口组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    l.BeginGroup("串行通讯")
        .Row("设备地址", EditBox(Page::kAddressId))
        .Row("波特率", DropList(Page::kBaudId, Page::kBaudList.Items()))
        .Row("数据位", DropList(Page::kDataBitsId, Page::kDataBitsList.Items()))
        .Row("校验位", DropList(Page::kParityId, Page::kParityList.Items()))
        .Row("停止位", DropList(Page::kStopBitsId, Page::kStopBitsList.Items()))
        .Row("字节顺序", DropList(Page::kOrderId, Page::kOrderList.Items()))
        .EndGroup();
    l.Fit();
    // Taken after Fit, as the buttons sit below the group. They cover -60 to -10 and 10 to 60
    // around the centre.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 10, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
