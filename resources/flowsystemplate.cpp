#include "resources/flowsystemplate.h"

#include "pages/common/listtable.h"
#include "pages/flow/flowlists.h"
#include "pages/flow/flowsyspage.h"
#include "pages/lcd/lcdailists.h"
#include "pages/lcd/lcdsyspage.h"
#include "platform/dlglayout.h"

DlgTemplate FlowSysTemplate(const FlowSysLayout& spec) {
    using P = CLcdSysPage;
    DlgTemplate t;
    t.id = spec.id;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 52;
    l.controlWidth = 70;
    l.rowHeight = 17;
    l.Row("冷端校对零点", EditBox(P::kColdB))
        .Row("冷端校对比例", EditBox(P::kColdK))
        .Row("波特率", DropList(P::kBaud, spec.bauds))
        .Row("记录间隔", DropList(P::kRecInt, kLcdSysRecordList.Items()))
        .Row("设备地址", EditBox(P::kAddr))
        .Row("打印机", DropList(P::kPrinter, spec.printers))
        .Row(spec.printIntLabel, EditBox(P::kPrintInt))
        .Row("报警打印", DropList(P::kAlmPrint, kYesNoList.Items()));
    if (spec.startHourCtrl) {
        l.Line({Label("开始时间").At(0, 2, 52, 8), DropList(spec.startHourCtrl, P::NumberItems(24)).At(0, 0, 30, 100),
                Label("时").At(0, 2, 8, 8), DropList(spec.startMinuteCtrl, P::NumberItems(60)).At(0, 0, 30, 100),
                Label("分").At(0, 2, 8, 8)},
               2);
    }
    static const int kNameCtrl[4] = {P::kChanName1, P::kChanName2, P::kChanName3, 1325};
    for (int n = 1; n <= spec.channels; ++n)
        l.Row(CString::Formatted("通道%d名称", n), DropList(kNameCtrl[n - 1], spec.channelNames(n)));

    l.NextColumn(14);
    DlgGrid g;
    g.rows = 2;
    g.cols = 4;
    g.cellWidth = 44;
    g.rowLabelWidth = 20;
    g.columnTitles = {"第一行", "第二行", "第三行", "第四行"};
    g.rowLabels = {"屏1", "屏2"};
    static const int kLines[2][4] = {{1311, 1313, 1314, 1315}, {1316, 1317, 1318, 1319}};
    g.cell = [&spec](int s, int line) { return DropList(kLines[s][line], spec.screens); };
    l.BeginGroup("流量显示屏内容").Grid(g).EndGroup().Skip(4);
    for (const FlowSysLayout::Row& r : spec.switches) l.Row(r.label, r.field);
    l.Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}

DlgTemplate FlowMeterSysTemplate(UINT id, int channels, const CListTable& screens) {
    using P = CFlowSysPage;
    FlowSysLayout s;
    s.id = id;
    s.bauds = kLedBaudList.ItemsWith({"38400", "57600"});
    s.printers = kLcdSysPrinterList.Items();
    s.channelNames = &P::ChannelNameItems;
    s.channels = channels;
    s.screens = screens.Items();
    s.startHourCtrl = P::kStartHour;
    s.startMinuteCtrl = P::kStartMinute;
    s.switches = {{"自动翻屏", DropList(P::kAutoPage, kFlowOnOffList.Items())},
                  {"掉电时间", DropList(P::kPoPage, kFlowOnOffList.Items())},
                  {"报表显示", DropList(P::kCopy, kFlowOnOffList.Items())}};
    return FlowSysTemplate(s);
}


DlgTemplate LcdFlowSysTemplate(UINT id, bool heat, const CListTable& screens) {
    FlowSysLayout s;
    s.id = id;
    s.bauds = heat ? kLedBaudList.ItemsWith({"38400", "57600"}) : kLedBaudList.Items();
    s.printers = heat ? kLcdSysPrinterList.Items() : kYesNoList.Items();
    s.printIntLabel = heat ? "打印间隔" : "定时打印";
    s.channelNames = [](int n) { return CLcdSysPage::ChannelNameItems(n, false); };
    s.channels = heat ? 3 : 4;
    s.screens = screens.Items();
    if (heat) {
        s.startHourCtrl = 1325;
        s.startMinuteCtrl = 1326;
    }
    s.switches = {{"自动翻屏", DropList(1307, kFlowOnOffList.Items())},
                  {"掉电时间", DropList(1320, kFlowOnOffList.Items())},
                  {"流量抄录", DropList(1321, kFlowOnOffList.Items())},
                  {"抄录间隔", EditBox(1322)},
                  {"瞬时单位", DropList(1323, kLcdUnitList.Items())},
                  {"瞬热单位", DropList(1324, kLcdUnitList.Items())}};
    return FlowSysTemplate(s);
}
