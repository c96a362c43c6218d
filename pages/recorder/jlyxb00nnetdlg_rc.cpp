/*
 * Lays out the network page in two columns, network fields on the left and the cloud service on
 * the right, with labels and lists taken from the page's description. The address fields get an
 * explicit size of 90 by 12. Fit runs once both columns are complete, and the read and write
 * buttons follow it.
 */
#include "pages/recorder/jlyxb00nnetdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CJlyXB00NNetDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "网络组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 90;
    l.BeginGroup("网络")
        .Row(f.Field(kHostNameId))
        .Row(f.Field(kNetId))
        .Row(f.Field(kIPGetId))
        .Row(f.Field(kIPId).At(0, 0, 90, 12))
        .Row(f.Field(kNetMaskId).At(0, 0, 90, 12))
        .Row(f.Field(kGateWayId).At(0, 0, 90, 12))
        .Row(f.Field(kDNSGetId))
        .Row(f.Field(kDNS1Id).At(0, 0, 90, 12))
        .Row(f.Field(kDNS2Id).At(0, 0, 90, 12))
        .EndGroup();
    l.NextColumn(10);
    l.BeginGroup("云服务").Row(f.Field(kCloudServerId)).Row(f.Field(kCloudIDId)).Row(f.Field(kCloudPortId)).EndGroup();
    l.Fit();
    AddReadWriteButtons(t, 40);
    return t;
}
