#include "pages/recorder/jlyv32netcfgdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CJlyV32NetCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "网络组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    // The addresses are bound by the page itself.
    l.BeginGroup("以太网")
        .Row(f.Field(kIPGetId))
        .Row("IP地址", IpAddress(kIPId).At(0, 0, 80, 12))
        .Row("子网掩码", IpAddress(kNetmaskId).At(0, 0, 80, 12))
        .Row("默认网关", IpAddress(kGatewayId).At(0, 0, 80, 12))
        .Row(f.Field(kDNSGetId))
        .Row("首选DNS", IpAddress(kDns1Id).At(0, 0, 80, 12))
        .Row("备选DNS", IpAddress(kDns2Id).At(0, 0, 80, 12))
        .Row(f.Field(kIPPortId))
        .EndGroup();
    l.NextColumn(10);
    l.controlWidth = 120;
    l.BeginGroup("报警邮件")
        .Row(f.Field(kToMailId))
        .Row(f.Field(kToMailId + 1))
        .Row(f.Field(kToMailId + 2))
        .Row(f.Field(kFromMailId))
        .Row(f.Field(kSmtpId))
        .Row(f.Field(kUserId))
        .EndGroup();
    l.Fit();
    AddReadWriteButtons(t, 20);
    return t;
}
