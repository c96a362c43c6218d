/*
 * Builds the page's dialog template by adding the shared serial system columns, an Ethernet group
 * and the read and write buttons to one template.
 */
#include "pages/recorder/jlyvh00syscfg.h"

#include "pages/common/pagefields.h"
#include "pages/recorder/systemgroups.h"
#include "platform/dlglayout.h"

DlgTemplate CJlyVH00SysCfg::Template(const CPageFields& f) {
    DlgTemplate t;
    DlgLayout l = SerialSystemColumns(t, f, {kLanguage, kMachineName, kTypeInt, kStartHour, kStartMinute, kAlmType},
                                      kColdAdj, kBurnMode, {kAddr, kBaud, kParity, kOrder});
    // The address rows name their label and control here; the port row comes from the page's
    // fields.
    l.BeginGroup("以太网")
        .Row("IP地址", IpAddress(kIPCtrl).At(0, 0, 80, 12))
        .Row("子网掩码", IpAddress(kMaskCtrl).At(0, 0, 80, 12))
        .Row("默认网关", IpAddress(kGatewayCtrl).At(0, 0, 80, 12))
        .Row(f.Field(kIPPort))
        .EndGroup();
    l.Fit();
    AddReadWriteButtons(t, 40);
    return t;
}
