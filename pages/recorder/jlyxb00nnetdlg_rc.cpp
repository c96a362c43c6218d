#include "pages/recorder/jlyxb00nnetdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CJlyXB00NNetDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "网络组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 90;
    // The addresses are bound by the page itself.
    l.BeginGroup("网络")
        .Row(f.Field(kHostNameId))
        .Row(f.Field(kNetId))
        .Row(f.Field(kIPGetId))
        .Row("IP地址", IpAddress(kIPId).At(0, 0, 90, 12))
        .Row("子网掩码", IpAddress(kNetMaskId).At(0, 0, 90, 12))
        .Row("默认网关", IpAddress(kGateWayId).At(0, 0, 90, 12))
        .Row(f.Field(kDNSGetId))
        .Row("首选DNS", IpAddress(kDNS1Id).At(0, 0, 90, 12))
        .Row("备选DNS", IpAddress(kDNS2Id).At(0, 0, 90, 12))
        .EndGroup();
    l.NextColumn(10);
    l.BeginGroup("云服务").Row(f.Field(kCloudServerId)).Row(f.Field(kCloudIDId)).Row(f.Field(kCloudPortId)).EndGroup();
    l.Fit();
    AddReadWriteButtons(t, 40);
    return t;
}
