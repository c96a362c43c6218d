/*
 * Lays out the trade page in two columns: units, decimals and flow limits on the left, rates and
 * fallback values on the right. The shared read and write buttons are added after fitting.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/mftradedlg.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate MfTradeDlgTemplate() {
    using Page = CMfTradeDlg;
    DlgTemplate t;
    t.id = Page::IDD;
    t.caption = "贸易参数";
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 80;
    // Both precision lists share kDecimals. Ids need to be unique only within one dialog: 1386 and
    // 1387 are edits here but unit lists on the CMfs3CompDlg page.
    l.Row("瞬时单位", DropList(1384, Page::kFlowUnits.Items()))
        .Row("瞬时精度", DropList(1395, Page::kDecimals.Items()))
        .Row("瞬热单位", DropList(1385, Page::kHeatUnits.Items()))
        .Row("瞬热精度", DropList(1396, Page::kDecimals.Items()))
        .Row("下限阈值", EditBox(1386))
        .Row("下限定值", EditBox(1387))
        .Row("上限阈值", EditBox(1388))
        .NextColumn(14)
        .Row("超用费率", EditBox(1389))
        .Row("累积倍率", EditBox(1390))
        .Row("流量停补", EditBox(1391))
        .Row("热量停补", EditBox(1392))
        .Row("压力断线", EditBox(1393))
        .Row("温度断线", EditBox(1394))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
