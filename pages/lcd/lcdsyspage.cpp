#include "pages/lcd/lcdsyspage.h"

#include "pages/lcd/lcdailists.h"
#include "platform/dlglayout.h"

const CListTable kLcdSysPrinterList({"无", "AS", "TS"});
const CListTable kLcdSysRecordList({"1s", "2s", "4s", "6s", "15s", "30s", "60s", "120s", "240s"});

CLcdSysPage::CLcdSysPage(UINT idTemplate, int regCount) : CRegPage(idTemplate), m_nRegCount(regCount) {
    m_nModelReg = 39;
    m_nModelMode = 1;
}

std::vector<CString> CLcdSysPage::ChannelNameItems(int channel, bool regulator) {
    std::vector<CString> items = {CString::Formatted("%d路", channel), "温度", "压力", "流量", "液位"};
    if (regulator) {
        items.push_back("给定");
        items.push_back("阀位");
    }
    items.push_back("空白");
    return items;
}

std::vector<CString> CLcdSysPage::NumberItems(int count) {
    std::vector<CString> items;
    for (int i = 0; i < count; ++i) items.push_back(CString::Formatted("%d", i));
    return items;
}

namespace {

// Two columns of label and field pairs, in dialog units.
constexpr int kLeft = 7;
constexpr int kTop = 7;
constexpr int kRowStep = 18;
constexpr int kLabelW = 52;
constexpr int kFieldW = 84;
constexpr int kColumn2 = 158;
constexpr int kFieldGap = 4;

// c at x on row, keeping its width; a label sits 2 units lower, a list's height holds its drop-down.
DlgControl Place(DlgControl c, int x, int row) {
    const bool label = c.kind == WndKind::Static;
    const int height = label ? 8 : c.kind == WndKind::Edit ? 12 : 100;
    const int width = c.cx;
    return c.At(x, kTop + row * kRowStep + (label ? 2 : 0), width, height);
}

void Pair(DlgTemplate& t, int row, int column, DlgControl label, DlgControl field) {
    const int x = column == 0 ? kLeft : kColumn2;
    label.cx = kLabelW;
    field.cx = kFieldW;
    t.controls.push_back(Place(label, x, row));
    t.controls.push_back(Place(field, x + kLabelW + kFieldGap, row));
}

void Buttons(DlgTemplate& t, int row) {
    const int y = kTop + row * kRowStep + 4;
    t.controls.push_back(PushButton(1087, "读取").At(90, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(170, y, 50, 14));
}

}  // namespace

DlgTemplate CLcdSysPage::SysTemplate(UINT id, Variant variant) {
    DlgTemplate t;
    t.id = id;
    t.caption = "系统参数";
    const bool volume = variant == kVolume;
    std::vector<CString> bauds = volume ? kLedBaudList.ItemsWith({"38400", "57600"}) : kLedBaudList.Items();

    Pair(t, 0, 0, Label("冷端校对零点"), EditBox(kColdB));
    Pair(t, 0, 1, Label("冷端校对比例"), EditBox(kColdK));
    Pair(t, 1, 0, Label("设备地址"), EditBox(kAddr));
    Pair(t, 1, 1, Label("波特率"), DropList(kBaud, bauds));
    Pair(t, 2, 0, Label("打印机"), DropList(kPrinter, kLcdSysPrinterList.Items()));
    Pair(t, 2, 1, Label("记录间隔"), DropList(kRecInt, kLcdSysRecordList.Items()));
    Pair(t, 3, 0, Label("打印间隔"), EditBox(kPrintInt));

    // "开始时间" with the hour list, "时", the minute list and "分".
    const int hourCtrl = volume ? 1315 : kStartHour;
    const int minuteCtrl = volume ? 1316 : kStartMinute;
    int x = kColumn2;
    t.controls.push_back(Place(Label("开始时间").At(0, 0, kLabelW, 0), x, 3));
    x += kLabelW + kFieldGap;
    t.controls.push_back(Place(DropList(hourCtrl, NumberItems(24)).At(0, 0, 32, 0), x, 3));
    x += 32 + 2;
    t.controls.push_back(Place(Label("时").At(0, 0, 8, 0), x, 3));
    x += 8 + 2;
    t.controls.push_back(Place(DropList(minuteCtrl, NumberItems(60)).At(0, 0, 32, 0), x, 3));
    x += 32 + 2;
    t.controls.push_back(Place(Label("分").At(0, 0, 8, 0), x, 3));

    Pair(t, 4, 0, Label("报警打印"), DropList(kAlmPrint, kYesNoList.Items()));
    const bool regulator = variant == kRegulator;
    Pair(t, 5, 0, Label("通道1名称"), DropList(kChanName1, ChannelNameItems(1, regulator)));
    Pair(t, 5, 1, Label("通道2名称"), DropList(kChanName2, ChannelNameItems(2, regulator)));
    int rows = 6;
    if (variant == kRecorder) {
        Pair(t, 6, 0, Label("通道3名称"), DropList(kChanName3, ChannelNameItems(3, false)));
        Pair(t, 6, 1, Label("通道4名称", kChanName4Label), DropList(kChanName4, ChannelNameItems(4, false)));
        rows = 7;
    } else if (volume) {
        Pair(t, 6, 0, Label("容积单位"), DropList(1313, kLcdUnitList.Items()));
        Pair(t, 6, 1, Label("质量单位"), DropList(1314, kLcdUnitList.Items()));
        rows = 7;
    }
    Buttons(t, rows);
    t.cx = 309;
    DlgLayout(t).Fit();
    return t;
}

DlgTemplate CLcdSysPage::SmallTemplate(UINT id) {
    DlgTemplate t;
    t.id = id;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 52;
    l.controlWidth = 84;
    l.rowHeight = 18;
    l.Row("设备地址", EditBox(kAddr))
        .Row("波特率", DropList(kBaud, kLedBaudList.Items()))
        .Row("通道1名称", DropList(kChanName1, ChannelNameItems(1, false)))
        .Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
