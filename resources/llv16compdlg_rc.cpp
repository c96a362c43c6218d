/*
 * Builds template 347, the flow set-up page, with the flow buttons on top and three columns of
 * rows below: inputs, units and decimals, then displays, constants and ranges, then totals, limits
 * and make-up values. Fit sizes the template before the read and write buttons are added.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/llv16compdlg.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate LLV16CompDlgTemplate() {
    using Page = CLLV16CompDlg;
    DlgTemplate t;
    t.id = 347;
    t.caption = "流量组态";
    // AddFlowButtons runs as an argument, so its controls come first in the template and the rows
    // start at x 7 on the line it returns.
    DlgLayout l(t, 7, AddFlowButtons(t));
    l.labelWidth = 40;
    l.controlWidth = 70;
    // The flow input has none at index 0 while temperature and pressure have a constant there,
    // whose values are the edits 1582 and 1583. In all three lists index n is channel n.
    l.Row("流量位号", EditBox(1604))
        .Row("瞬时单位", DropList(1595, Page::kFlowUnits.Items()))
        .Row("瞬热单位", DropList(1596, Page::kHeatUnits.Items()))
        .Row("流量输入", DropList(1575, NumberedItems("无", "通道%d", 24)))
        .Row("温度输入", DropList(1576, NumberedItems("常数", "通道%d", 24)))
        .Row("压力输入", DropList(1577, NumberedItems("常数", "通道%d", 24)))
        .Row("瞬时精度", DropList(1578, Page::kDecimals.Items()))
        .Row("瞬热精度", DropList(1579, Page::kDecimals.Items()))
        .NextColumn(14)
        .Row("流量显示", DropList(1580, Page::kShowSwitch.Items()))
        .Row("热量显示", DropList(1581, Page::kShowSwitch.Items()))
        .Row("温度常数", EditBox(1582))
        .Row("压力常数", EditBox(1583))
        .Row("瞬时量程", EditBox(1585))
        .Row("瞬热量程", EditBox(1586))
        .Row("迁移比例", EditBox(1393))
        .Row("迁移零点", EditBox(1394))
        .NextColumn(14)
        .Row("累积倍率", EditBox(1603))
        .Row("下限阈值", EditBox(1602))
        .Row("下限定值", EditBox(1601))
        .Row("上限阈值", EditBox(1600))
        .Row("超用费率", EditBox(1599))
        .Row("流量停补", EditBox(1597))
        .Row("热量停补", EditBox(1598))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
