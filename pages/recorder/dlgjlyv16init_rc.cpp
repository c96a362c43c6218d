/*
 * Describes the initialisation page's template: the recorders' shared function lists, this page's
 * own lists, the vendor name and MAC rows, and two buttons, all handed to OrderInitTemplate for
 * placing.
 */
#include "pages/recorder/dlgjlyv16init.h"

#include "pages/common/pagefields.h"
#include "platform/constants.h"
#include "platform/dlglayout.h"
#include "resources/orderinitlayout.h"

DlgTemplate CDlgJlyV16Init::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = RecorderFunctionLists(f);
    // The flow, loop and digital counts are fields only of the types that have them: the page
    // fills and enables their lists for the type.
    l.functions.insert(l.functions.end(),
                       {FunctionList(f, kEthernetList), FunctionList(f, kAiCountList), FunctionList(f, kMemoryList),
                        {"流量通道数：", DropList(kFlowCountList, CountItems(8, false)).Style(WS_DISABLED)},
                        {"控制回路数：", DropList(kLoopCountList, CountItems(8, false)).Style(WS_DISABLED)},
                        {f.Label(kAoList) + "：", f.Control(kAoList).Style(WS_DISABLED)},
                        {"数字通道数：", DropList(kDigitalCountList, CountItems(6, true)).Style(WS_DISABLED)}});
    // Holds f by reference, which is valid because the layout is turned into a template before
    // this function returns.
    l.more = [&f](DlgLayout& d) {
        d.BeginGroup(f.Label(kOemName) + "：").Row(f.Control(kOemName).At(0, 0, 200, 12)).EndGroup();
        std::vector<DlgControl> mac = {Label(f.Label(kFirstMac) + "：").At(0, 0, 40, 10)};
        // The six octet boxes need consecutive ids from kFirstMac, because the page addresses
        // octet i as kFirstMac + i.
        for (int id = kFirstMac; id < kFirstMac + 6; ++id) mac.push_back(f.Control(id).At(0, 0, 18, 12));
        mac.push_back(Label("（16进制）").At(0, 0, 40, 10));
        d.Line(mac);
    };
    l.buttons = {PushButton(kRead, "读取"), PushButton(kWrite, "写入")};
    return OrderInitTemplate(l);
}
