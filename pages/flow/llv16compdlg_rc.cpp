#include "pages/flow/llv16compdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

// The labels are the fields' without the flow's name.
DlgTemplate CLLV16CompDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "流量组态";
    DlgLayout l(t, 7, AddFlowButtons(t));
    l.labelWidth = 40;
    l.controlWidth = 70;
    NameRows(l, f, {1604, 1595, 1596});
    // The input lists as the resource holds them; the page fills them by its channel count.
    l.Row(f.Name(1575), DropList(1575, NumberedItems("无", "通道%d", 24)))
        .Row(f.Name(1576), DropList(1576, NumberedItems("常数", "通道%d", 24)))
        .Row(f.Name(1577), DropList(1577, NumberedItems("常数", "通道%d", 24)));
    NameRows(l, f, {1578, 1579}).NextColumn(14);
    NameRows(l, f, {1580, 1581, 1582, 1583, 1585, 1586, 1393, 1394}).NextColumn(14);
    NameRows(l, f, {1603, 1602, 1601, 1600, 1599, 1597, 1598}).Fit();
    AddReadWriteButtons(t);
    return t;
}
