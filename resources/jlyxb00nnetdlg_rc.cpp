/*
 * Builds template 428 in two columns, network settings on the left and cloud service settings on
 * the right, with the read and write buttons centred below. The control ids come from the page
 * class, so template and page agree on them.
 */
#include "resources/pagetemplates.h"

#include "pages/recorder/jlyxb00nnetdlg.h"
#include "platform/dlglayout.h"

DlgTemplate JlyXB00NNetDlgTemplate() {
    using Page = CJlyXB00NNetDlg;
    DlgTemplate t;
    t.id = 428;
    t.caption = "网络组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 90;
    // Both the IP and the DNS row use this list, so manual stays at index 0 and automatic at index
    // 1 in each.
    const std::vector<CString> gets = {"手工设置", "自动获取"};
    l.BeginGroup("网络")
        .Row("主机名称", EditBox(Page::kHostNameId))
        .Row("网络选择", DropList(Page::kNetId, {"有线网络", "WIFI", "4G"}))
        .Row("IP获取", DropList(Page::kIPGetId, gets))
        .Row("IP地址", IpAddress(Page::kIPId).At(0, 0, 90, 12))
        .Row("子网掩码", IpAddress(Page::kNetMaskId).At(0, 0, 90, 12))
        .Row("默认网关", IpAddress(Page::kGateWayId).At(0, 0, 90, 12))
        .Row("DNS获取", DropList(Page::kDNSGetId, gets))
        .Row("首选DNS", IpAddress(Page::kDNS1Id).At(0, 0, 90, 12))
        .Row("备选DNS", IpAddress(Page::kDNS2Id).At(0, 0, 90, 12))
        .EndGroup();
    l.NextColumn(10);
    l.BeginGroup("云服务")
        .Row("云服务器IP", EditBox(Page::kCloudServerId))
        .Row("序列号", EditBox(Page::kCloudIDId))
        .Row("云端口", EditBox(Page::kCloudPortId))
        .EndGroup();
    l.Fit();
    // Read after Fit(), so the buttons go below the finished columns. With cx 280 they span 70 to
    // 120 and 160 to 210.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
