/*
 * Fills an OrderInitLayout with ids, function lists, extra rows and buttons, then has
 * OrderInitTemplate turn it into template 316. The function lists start from the common recorder
 * set and are extended here.
 */
#include "pages/common/listtable.h"
#include "platform/constants.h"
#include "platform/dlglayout.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate DlgJlyV16InitTemplate() {
    OrderInitLayout l;
    l.id = 316;
    l.orderCodeEdit = 1691;
    l.functions = RecorderFunctionLists();
    // Appended after the common lists. The last four, from the flow channels on, are disabled, so
    // the operator can see them but not change them.
    l.functions.insert(l.functions.end(), {{"以太网功能：", DropList(1103, kYesNoList.Items())},
                                          {"模拟输入通道数：", DropList(1104, CountItems(60, false))},
                                          {"内存容量：", DropList(1105, {"16M", "32M", "48M", "64M"})},
                                          {"流量通道数：", DropList(1106, CountItems(8, false)).Style(WS_DISABLED)},
                                          {"控制回路数：", DropList(1107, CountItems(8, false)).Style(WS_DISABLED)},
                                          {"模拟输出：", DropList(1108, kYesNoList.Items()).Style(WS_DISABLED)},
                                          {"数字通道数：", DropList(1109, CountItems(6, true)).Style(WS_DISABLED)}});
    l.more = [](DlgLayout& d) {
        d.BeginGroup("OEM厂商名称：").Row(EditBox(1692).At(0, 0, 200, 12)).EndGroup();
        // The zero positions are placeholders that leave the sizes to be set; Line puts the
        // controls side by side.
        std::vector<DlgControl> mac = {Label("MAC地址：").At(0, 0, 40, 10)};
        // Six edits, 1515 to 1520, one for each byte of a MAC address.
        for (int id = 1515; id <= 1520; ++id) mac.push_back(EditBox(id).At(0, 0, 18, 12));
        mac.push_back(Label("（16进制）").At(0, 0, 40, 10));
        d.Line(mac);
    };
    l.buttons = {PushButton(1087, "读取"), PushButton(1022, "写入")};
    return OrderInitTemplate(l);
}
