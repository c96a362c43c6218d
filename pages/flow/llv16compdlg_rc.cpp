#include "pages/flow/llv16compdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

// The labels are the fields' without the flow's name ("流量1瞬时单位" shows as "瞬时单位").
DlgTemplate CLLV16CompDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "流量组态";
    DlgLayout l(t, 7, AddFlowButtons(t));
    l.labelWidth = 40;
    l.controlWidth = 70;
    // The input lists as the resource holds them; the page fills them by its channel count.
    l.Row("流量位号", f.Control(1604))
        .Row("瞬时单位", f.Control(1595))
        .Row("瞬热单位", f.Control(1596))
        .Row("流量输入", DropList(1575, NumberedItems("无", "通道%d", 24)))
        .Row("温度输入", DropList(1576, NumberedItems("常数", "通道%d", 24)))
        .Row("压力输入", DropList(1577, NumberedItems("常数", "通道%d", 24)))
        .Row("瞬时精度", f.Control(1578))
        .Row("瞬热精度", f.Control(1579))
        .NextColumn(14)
        .Row("流量显示", f.Control(1580))
        .Row("热量显示", f.Control(1581))
        .Row("温度常数", f.Control(1582))
        .Row("压力常数", f.Control(1583))
        .Row("瞬时量程", f.Control(1585))
        .Row("瞬热量程", f.Control(1586))
        .Row("迁移比例", f.Control(1393))
        .Row("迁移零点", f.Control(1394))
        .NextColumn(14)
        .Row("累积倍率", f.Control(1603))
        .Row("下限阈值", f.Control(1602))
        .Row("下限定值", f.Control(1601))
        .Row("上限阈值", f.Control(1600))
        .Row("超用费率", f.Control(1599))
        .Row("流量停补", f.Control(1597))
        .Row("热量停补", f.Control(1598))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
