/*
 * Lays out the network page in two columns, Ethernet settings on the left and alarm mail on the
 * right, taking the labels and controls from the exchange description.
 */
#include "pages/recorder/jlyv32netcfgdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CJlyV32NetCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "网络组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    l.BeginGroup("以太网")
        .Row(f.Field(kIPGetId))
        .Row(f.Field(kIPId).At(0, 0, 80, 12))
        .Row(f.Field(kNetmaskId).At(0, 0, 80, 12))
        .Row(f.Field(kGatewayId).At(0, 0, 80, 12))
        .Row(f.Field(kDNSGetId))
        .Row(f.Field(kDns1Id).At(0, 0, 80, 12))
        .Row(f.Field(kDns2Id).At(0, 0, 80, 12))
        .Row(f.Field(kIPPortId))
        .EndGroup();
    // The column changes before the width does, so only the mail rows get the 120-unit controls.
    l.NextColumn(10);
    l.controlWidth = 120;
    // The three mailbox controls have consecutive ids, matching the exchange's kToMailId + i.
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
