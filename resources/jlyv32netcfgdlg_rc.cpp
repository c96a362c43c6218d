/*
 * Builds dialog template 373 with the Ethernet settings in the left column and the alarm mail
 * settings in the right. Rows are added through DlgLayout, and the buttons follow once Fit has
 * settled the size.
 */
#include "resources/pagetemplates.h"

#include "pages/recorder/jlyv32netcfgdlg.h"
#include "platform/dlglayout.h"

DlgTemplate JlyV32NetCfgDlgTemplate() {
    using Page = CJlyV32NetCfgDlg;
    DlgTemplate t;
    t.id = 373;
    t.caption = "网络组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    // One list serves both the IP and the DNS mode, so the two offer the same choices in the same
    // order.
    const std::vector<CString> assign = Page::kAssignList.Items();
    l.BeginGroup("以太网")
        .Row("IP获取", DropList(Page::kIPGetId, assign))
        .Row("IP地址", IpAddress(Page::kIPId).At(0, 0, 80, 12))
        .Row("子网掩码", IpAddress(Page::kNetmaskId).At(0, 0, 80, 12))
        .Row("默认网关", IpAddress(Page::kGatewayId).At(0, 0, 80, 12))
        .Row("DNS获取", DropList(Page::kDNSGetId, assign))
        .Row("首选DNS", IpAddress(Page::kDns1Id).At(0, 0, 80, 12))
        .Row("备选DNS", IpAddress(Page::kDns2Id).At(0, 0, 80, 12))
        .Row("端口", EditBox(Page::kIPPortId))
        .EndGroup();
    l.NextColumn(10);
    // Changed between the two groups, so that only the mail rows added from here on ask for the
    // wider edits.
    l.controlWidth = 120;
    // The three recipient edits take kToMailId, + 1 and + 2, so these ids must stay consecutive.
    l.BeginGroup("报警邮件")
        .Row("接收邮箱1", EditBox(Page::kToMailId))
        .Row("接收邮箱2", EditBox(Page::kToMailId + 1))
        .Row("接收邮箱3", EditBox(Page::kToMailId + 2))
        .Row("发送邮箱", EditBox(Page::kFromMailId))
        .Row("发送服务器", EditBox(Page::kSmtpId))
        .Row("发送用户名", EditBox(Page::kUserId))
        .EndGroup();
    l.Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 60, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 10, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
