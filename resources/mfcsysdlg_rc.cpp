/*
 * Lays out the system page as two columns of four rows, nearly all lists whose entries come from
 * the page class. The device address is the one free edit.
 */
#include "pages/flow/mfcsysdlg.h"
#include "platform/dlglayout.h"
#include "resources/pagetemplates.h"

DlgTemplate MfcSysDlgTemplate() {
    using P = MfcSysDlg;
    DlgTemplate t;
    t.id = P::IDD;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 64;
    l.Row("通讯方式", DropList(1304, P::ComModeList().Items()))
        .Row("设备地址", EditBox(1302))
        .Row("波特率", DropList(1303, P::BaudList().Items()))
        .Row("校验方式", DropList(1305, P::ParityList().Items()));
    l.NextColumn()
        .Row("停止位", DropList(1306, P::StopBitsList().Items()))
        .Row("记录间隔", DropList(1312, P::RecordIntervalList().Items()))
        .Row("打印联数", DropList(1308, P::CopiesList().Items()))
        .Row("巡显切换", DropList(1309, P::CycleList().Items()))
        .Fit();
    // The height is read from t.cy only after the columns have been fitted, which puts the button
    // line under them; 40 is passed to Line along with the two buttons.
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
