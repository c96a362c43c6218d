/*
 * Builds template 424 in two columns, the measurement and flow settings on the left and the
 * coefficient group on the right. The number and ids of the coefficient edits come from
 * BQ60CompDlg, so the template follows those constants when they change.
 */
#include "pages/controller/bq60compdlg.h"
#include "pages/controller/bqlists.h"
#include "resources/bqrows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ60CompDlgTemplate() {
    DlgTemplate t;
    t.id = 424;
    t.caption = "补偿参数";
    DlgLayout l(t);
    l.controlWidth = 90;
    l.Row("测量装置", DropList(1367, kBq60DeviceList.Items()))
        .Row("测量介质", DropList(1375, kBq60MediumList.Items()))
        .Row("开方类型", DropList(1372, kBq60SqrtTypeList.Items()))
        .Row("标况密度", EditBox(1376))
        .Row("工况密度", EditBox(1377))
        .Row("大气压力", EditBox(1373))
        .Row("瞬时单位", DropList(1386, kBq60FlowUnitList.Items()))
        .Row("瞬时量程", EditBox(1378))
        .Row("瞬热单位", DropList(1387, kBq60HeatUnitList.Items()))
        .Row("瞬热量程", EditBox(1379))
        .NextColumn(14)
        .BeginGroup("仪表系数")
        .Row("系数段数", DropList(1370, kBq60SegmentCountList.Items()));
    // The label counts from one and the id from zero, so kSegments consecutive ids from
    // kFirstCoefEdit on must stay free for these edits.
    for (int k = 0; k < BQ60CompDlg::kSegments; ++k)
        l.Row(CString::Formatted("第%d段", k + 1), EditBox(BQ60CompDlg::kFirstCoefEdit + k));
    // The group is closed after the loop so that it encloses the coefficient rows.
    l.EndGroup().Fit();
    LedReadWriteButtons(t);
    return t;
}
