/*
 * Assembles the template of the option-set page by filling an OrderInitLayout and handing it to
 * the shared builder. The recorders' common function lists come first, this model's own lists are
 * appended, and a callback adds the MAC and vendor rows.
 */
#include "pages/recorder/jlyxb00ninitdlg.h"

#include "pages/common/pagefields.h"
#include "platform/constants.h"
#include "platform/dlglayout.h"
#include "resources/orderinitlayout.h"

DlgTemplate CJlyXB00NInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = RecorderFunctionLists(f);
    // Ethernet, WiFi, 4G, cloud service and custom screens, the memory, the channel counts and
    // the OEM type.
    const auto more =
        FunctionLists(f, {kEthernetList, kWifiList, k4gList, kCloudList, kCustomScreenList, kMemoryList, kAiCountList,
                          kDiCountList, kCustomCountList, kAlarmCountList, kAoCountList, kOemTypeList});
    l.functions.insert(l.functions.end(), more.begin(), more.end());
    // The callback holds f by reference, so l must not be used after this function returns.
    l.more = [&f](DlgLayout& d) {
        std::vector<DlgControl> mac = {Label(f.Label(kFirstMac) + "：").At(0, 0, 40, 10)};
        // The six MAC boxes need consecutive ids from kFirstMac, 1515 to 1520.
        for (int id = kFirstMac; id < kFirstMac + 6; ++id)
            mac.push_back(f.Control(id).Style(ES_READONLY).At(0, 0, 18, 12));
        d.Line(mac).BeginGroup(f.Label(kVendor)).Row(f.Control(kVendor).At(0, 0, 200, 12)).EndGroup();
    };
    l.buttons = {PushButton(kRead, "读取")};
    return OrderInitTemplate(l);
}
