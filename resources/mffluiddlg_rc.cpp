#include "resources/pagetemplates.h"

#include "pages/flow/llv16fluiddlg.h"
#include "pages/flow/mffluiddlg.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate MfFluidDlgTemplate() {
    DlgTemplate t;
    t.id = CMfFluidDlg::IDD;
    t.caption = "介质参数";
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 100;
    l.Row("测量介质", DropList(1372, CMfFluidDlg::MediumItems()))
        .Row("大气压力", EditBox(1373))
        .Row("标况温度", DropList(1374, CLLV16FluidDlg::kReferenceTemps.Items()))
        .Row("标况密度", EditBox(1375))
        .Row("相对湿度", EditBox(1376))
        .Row("标况湿度", EditBox(1386))
        .Row("干  度", EditBox(1377))
        .Row("压缩系数", EditBox(1378))
        .NextColumn(14)
        .Row("等熵指数", EditBox(1379))
        .Row("动力粘度", EditBox(1380))
        .Row("系数A1", EditBox(1381))
        .Row("系数A2", EditBox(1382))
        .Row("系数B1", EditBox(1383))
        .Row("系数B2", EditBox(1384))
        .Row("标况热焓", EditBox(1385))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
