#include "pages/recorder/jlyxb00ninitdlg.h"

#include "pages/common/pagefields.h"
#include "platform/constants.h"
#include "platform/dlglayout.h"
#include "resources/orderinitlayout.h"

DlgTemplate CJlyXB00NInitDlg::Template(const CPageFields& f) {
    OrderInitLayout l;
    l.orderCodeEdit = kOrderCodeEdit;
    l.functions = RecorderFunctionLists(f);
    l.functions.insert(l.functions.end(), {{"以太网功能：", f.Control(1103)},
                                          {"WiFi功能：", f.Control(1111)},
                                          {"4g功能：", f.Control(1112)},
                                          {"云服务功能：", f.Control(1113)},
                                          {"自定义画面功能：", f.Control(1108)},
                                          {"内存容量：", f.Control(1105)},
                                          {"模拟输入通道数：", f.Control(1104)},
                                          {"数字输入通道数：", f.Control(1109)},
                                          {"自定义输入通道数：", f.Control(2061)},
                                          {"报警输出通道数：", f.Control(1110)},
                                          {"变送输出通道数：", f.Control(2060)},
                                          {"oem类型：", f.Control(1106)}});
    l.more = [](DlgLayout& d) {
        std::vector<DlgControl> mac = {Label("MAC地址：").At(0, 0, 40, 10)};
        for (int id = kFirstMac; id < kFirstMac + 6; ++id) mac.push_back(EditBox(id, ES_READONLY).At(0, 0, 18, 12));
        d.Line(mac).BeginGroup("厂商名称").Row(EditBox(kVendor).At(0, 0, 200, 12)).EndGroup();
    };
    l.buttons = {PushButton(kRead, "读取")};
    return OrderInitTemplate(l);
}
