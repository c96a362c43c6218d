/*
 * Lays out the compensation page in two columns: device choices with the meter factor and range on
 * the left, pressure, densities and the two coefficients on the right. The buttons are added by a
 * second layout once the columns have been fitted.
 */
#include "pages/flow/mfccompdlg.h"
#include "platform/dlglayout.h"
#include "resources/pagetemplates.h"

DlgTemplate MfcCompDlgTemplate() {
    using P = MfcCompDlg;
    DlgTemplate t;
    t.id = P::IDD;
    t.caption = "补偿参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 84;
    l.Row("测量装置", DropList(1367, P::DeviceList().Items()))
        .Row("测量介质", DropList(1375, P::MediumList().Items()))
        .Row("开方类型", DropList(1372, {"本机开方", "差变开方"}))
        .Row("仪表系数", EditBox(1374))
        .Row("瞬时量程", EditBox(1380));
    // These lines are placed control by control because a unit label follows the edit. The two
    // coefficients have no unit but keep the widths 48 and 60, so that their edits match those
    // above.
    l.NextColumn()
        .Line({Label("大气压力").At(0, 0, 48, 8), EditBox(1373).At(0, 0, 60, 12), Label("MPa").At(0, 0, 30, 8)})
        .Line({Label("工况密度").At(0, 0, 48, 8), EditBox(1377).At(0, 0, 60, 12), Label("Kg/m3").At(0, 0, 30, 8)})
        .Line({Label("标况密度").At(0, 0, 48, 8), EditBox(1376).At(0, 0, 60, 12), Label("Kg/m3").At(0, 0, 30, 8)})
        .Line({Label("系数A1").At(0, 0, 48, 8), EditBox(1378).At(0, 0, 60, 12)})
        .Line({Label("系数A2").At(0, 0, 48, 8), EditBox(1379).At(0, 0, 60, 12)})
        .Fit();
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
