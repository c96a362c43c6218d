/*
 * Fills an OrderInitLayout for template 431 and hands it to OrderInitTemplate, which turns it into
 * the dialog template. The function lists start with the ones from RecorderFunctionLists, and this
 * model's own lists follow them. The MAC address and maker name do not fit the label-and-list
 * pattern, so a callback adds them.
 */
#include "pages/common/listtable.h"
#include "platform/constants.h"
#include "platform/dlglayout.h"
#include "resources/orderinitlayout.h"
#include "resources/pagetemplates.h"

DlgTemplate JlyXB00NInitDlgTemplate() {
    OrderInitLayout l;
    l.id = 431;
    l.orderCodeEdit = 1691;
    l.functions = RecorderFunctionLists();
    // Inserting at end() keeps the common recorder lists first and in their own order.
    l.functions.insert(l.functions.end(), {{"以太网功能：", DropList(1103, {"有"})},
                                          {"WiFi功能：", DropList(1111, kYesNoList.Items())},
                                          {"4g功能：", DropList(1112, kYesNoList.Items())},
                                          {"云服务功能：", DropList(1113, kYesNoList.Items())},
                                          {"自定义画面功能：", DropList(1108, kYesNoList.Items())},
                                          {"内存容量：", DropList(1105, {"8G"})},
                                          {"模拟输入通道数：", DropList(1104, CountItems(32, true))},
                                          {"数字输入通道数：", DropList(1109, CountItems(12, true))},
                                          {"自定义输入通道数：", DropList(2061, CountItems(100, true))},
                                          {"报警输出通道数：", DropList(1110, CountItems(24, true))},
                                          {"变送输出通道数：", DropList(2060, CountItems(12, true))},
                                          {"oem类型：", DropList(1106, {"DUZ", "JMX", "中性"})}});
    // The callback captures nothing, so it stays valid however long the layout keeps it.
    l.more = [](DlgLayout& d) {
        std::vector<DlgControl> mac = {Label("MAC地址：").At(0, 0, 40, 10)};
        // Six read-only boxes, ids 1515 to 1520 in a row, one for each byte of the MAC address.
        for (int id = 1515; id <= 1520; ++id) mac.push_back(EditBox(id, ES_READONLY).At(0, 0, 18, 12));
        d.Line(mac).BeginGroup("厂商名称").Row(EditBox(1692).At(0, 0, 200, 12)).EndGroup();
    };
    l.buttons = {PushButton(1087, "读取")};
    return OrderInitTemplate(l);
}
