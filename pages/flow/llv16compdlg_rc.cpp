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
    l.Row(f.Name(1604), f.Control(1604))
        .Row(f.Name(1595), f.Control(1595))
        .Row(f.Name(1596), f.Control(1596))
        .Row(f.Name(1575), DropList(1575, NumberedItems("无", "通道%d", 24)))
        .Row(f.Name(1576), DropList(1576, NumberedItems("常数", "通道%d", 24)))
        .Row(f.Name(1577), DropList(1577, NumberedItems("常数", "通道%d", 24)))
        .Row(f.Name(1578), f.Control(1578))
        .Row(f.Name(1579), f.Control(1579))
        .NextColumn(14)
        .Row(f.Name(1580), f.Control(1580))
        .Row(f.Name(1581), f.Control(1581))
        .Row(f.Name(1582), f.Control(1582))
        .Row(f.Name(1583), f.Control(1583))
        .Row(f.Name(1585), f.Control(1585))
        .Row(f.Name(1586), f.Control(1586))
        .Row(f.Name(1393), f.Control(1393))
        .Row(f.Name(1394), f.Control(1394))
        .NextColumn(14)
        .Row(f.Name(1603), f.Control(1603))
        .Row(f.Name(1602), f.Control(1602))
        .Row(f.Name(1601), f.Control(1601))
        .Row(f.Name(1600), f.Control(1600))
        .Row(f.Name(1599), f.Control(1599))
        .Row(f.Name(1597), f.Control(1597))
        .Row(f.Name(1598), f.Control(1598))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
