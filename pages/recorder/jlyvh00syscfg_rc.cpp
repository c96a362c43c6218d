#include "pages/recorder/jlyvh00syscfg.h"

#include "pages/common/pagefields.h"
#include "pages/recorder/systemgroups.h"
#include "platform/dlglayout.h"

DlgTemplate CJlyVH00SysCfg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "系统组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    BeginPrintGroup(l, f, {kLanguage, kMachineName, kTypeInt, kStartHour, kStartMinute, kAlmType})
        .EndGroup();
    l.BeginGroup("输入").Row(f.Field(kColdAdj)).Row(f.Field(kBurnMode)).EndGroup();
    l.NextColumn(10);
    // The page sets the baud entries for the model it shows.
    l.BeginGroup("串行通讯")
        .Row(f.Field(kAddr))
        .Row(f.Field(kBaud))
        .Row(f.Field(kParity))
        .Row(f.Field(kOrder))
        .EndGroup();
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
