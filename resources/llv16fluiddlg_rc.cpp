#include "resources/pagetemplates.h"

#include "pages/flow/llv16fluiddlg.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate LLV16FluidDlgTemplate() {
    using Page = CLLV16FluidDlg;
    DlgTemplate t;
    t.id = 351;
    t.caption = "流体介质";
    DlgLayout l(t, 7, AddFlowButtons(t));
    l.labelWidth = 40;
    l.controlWidth = 100;
    l.Row("测量介质", DropList(1372, Page::kMedia.Items()))
        .Row("大气压力", EditBox(1373))
        .Row("标况温度", DropList(1374, Page::kReferenceTemps.Items()))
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
        .Row("标况热焓", EditBox(1385))
        .Row("系数B1", EditBox(1383))
        .Row("系数B2", EditBox(1384))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
