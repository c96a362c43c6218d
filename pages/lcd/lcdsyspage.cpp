/*
 * Builds the dialogs and list tables of the LCD system pages and stores the register count from
 * which SysBlock forms a page's one block. SysTemplate sets its controls by hand on a two-column
 * grid, going through Pair and Place, while SmallTemplate hands its rows to DlgLayout. Both take
 * labels and controls from the page's description in CPageFields, so a dialog and the data
 * exchange share one source for them.
 */
#include "pages/lcd/lcdsyspage.h"

#include <utility>

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

const CListTable kLcdSysPrinterList({"无", "AS", "TS"});
// Inserting an entry shifts the code of those behind it: "6s" is code 3 now.
const CListTable kLcdSysRecordList({"1s", "2s", "4s", "6s", "15s", "30s", "60s", "120s", "240s"});
const CListTable kLcdSysHourList = CListTable::Numbers(0, 24);
const CListTable kLcdSysMinuteList = CListTable::Numbers(0, 60);

CLcdSysPage::CLcdSysPage(UINT idTemplate, int regCount) : CRegPage(idTemplate), m_nRegCount(regCount) {
    m_nModelReg = 39;
    m_nModelMode = 1;
}

// All eight tables are built on the first call and live until the program ends, so the returned
// reference stays valid. channel must be 1 to 4, as channel - 1 indexes both the heads and the
// tables.
const CListTable& CLcdSysPage::ChannelNames(int channel, bool regulator) {
    static const auto names = [](int channel, bool regulator) {
        static const char* const kHeads[] = {"1路", "2路", "3路", "4路"};
        std::vector<const char*> entries = {kHeads[channel - 1], "温度", "压力", "流量", "液位"};
        if (regulator) {
            entries.push_back("给定");
            entries.push_back("阀位");
        }
        // The blank entry goes last, so its code depends on the type: 5 without the regulator
        // names, 7 with them.
        entries.push_back("空白");
        return CListTable(std::move(entries));
    };
    static const CListTable kNames[2][4] = {{names(1, false), names(2, false), names(3, false), names(4, false)},
                                            {names(1, true), names(2, true), names(3, true), names(4, true)}};
    return kNames[regulator ? 1 : 0][channel - 1];
}

std::vector<CString> CLcdSysPage::ChannelNameItems(int channel, bool regulator) {
    return ChannelNames(channel, regulator).Items();
}

std::vector<CString> CLcdSysPage::NumberItems(int count) {
    std::vector<CString> items;
    // A count of zero or less gives an empty list.
    for (int i = 0; i < count; ++i) items.push_back(CString::Formatted("%d", i));
    return items;
}

namespace {

// Two columns of label and field pairs, in dialog units.
constexpr int kLeft = 7;
constexpr int kTop = 7;
// Row r starts at 7 + 18 * r. A pair is 52 + 4 + 84 = 140 wide, so the left column ends at 147 and
// leaves 11 units before column 2 at 158.
constexpr int kRowStep = 18;
constexpr int kLabelW = 52;
constexpr int kFieldW = 84;
constexpr int kColumn2 = 158;
constexpr int kFieldGap = 4;

// c at x on row, keeping its width; a label sits 2 units lower, a list's height holds its drop-down.
DlgControl Place(DlgControl c, int x, int row) {
    const bool label = c.kind == WndKind::Static;
    const int height = label ? 8 : c.kind == WndKind::Edit ? 12 : 100;
    // The caller must set cx beforehand, since it is the one measure kept; At replaces the others.
    // On row 3 a field lands at y 61 and its label at 63.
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
    // Four units more than the row step part the buttons from the fields: y is 119 on row 6 and
    // 137 on row 7.
    const int y = kTop + row * kRowStep + 4;
    t.controls.push_back(PushButton(1087, "读取").At(90, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(170, y, 50, 14));
}

}  // namespace

DlgTemplate CLcdSysPage::SysTemplate(const CPageFields& f, Variant variant) {
    DlgTemplate t;
    t.caption = "系统参数";
    // The field on ctrl with its label at row and column; the label's own id when it has one.
    const auto pair = [&t, &f](int row, int column, int ctrl, int labelId = IDC_STATIC) {
        Pair(t, row, column, Label(f.Label(ctrl), labelId), f.Control(ctrl));
    };
    pair(0, 0, kColdB);
    pair(0, 1, kColdK);
    pair(1, 0, kAddr);
    pair(1, 1, kBaud);
    pair(2, 0, kPrinter);
    pair(2, 1, kRecInt);
    pair(3, 0, kPrintInt);

    // "开始时间" with the hour list, "时", the minute list and "分".
    const bool volume = variant == kVolume;
    // In the volume variant 1313 and 1314 are the unit fields of the last row, so the start time
    // needs other ids there.
    const int hourCtrl = volume ? 1315 : kStartHour;
    const int minuteCtrl = volume ? 1316 : kStartMinute;
    // x walks through the free right half of row 3: label at 158, hours at 214, "时" at 248,
    // minutes at 258, "分" at 292. The last one ends at 300, inside the dialog's width of 309.
    int x = kColumn2;
    t.controls.push_back(Place(Label("开始时间").At(0, 0, kLabelW, 0), x, 3));
    x += kLabelW + kFieldGap;
    t.controls.push_back(Place(f.Control(hourCtrl).At(0, 0, 32, 0), x, 3));
    x += 32 + 2;
    t.controls.push_back(Place(Label("时").At(0, 0, 8, 0), x, 3));
    x += 8 + 2;
    t.controls.push_back(Place(f.Control(minuteCtrl).At(0, 0, 32, 0), x, 3));
    x += 32 + 2;
    t.controls.push_back(Place(Label("分").At(0, 0, 8, 0), x, 3));

    pair(4, 0, kAlmPrint);
    pair(5, 0, kChanName1);
    pair(5, 1, kChanName2);
    // rows is the first free row and places the buttons; a variant that adds a row of fields must
    // raise it to 7.
    int rows = 6;
    if (variant == kRecorder) {
        pair(6, 0, kChanName3);
        pair(6, 1, kChanName4, kChanName4Label);
        rows = 7;
    } else if (volume) {
        pair(6, 0, 1313);  // volume unit
        pair(6, 1, 1314);  // mass unit
        rows = 7;
    }
    Buttons(t, rows);
    t.cx = 309;
    DlgLayout(t).Fit();
    return t;
}

DlgTemplate CLcdSysPage::SmallTemplate(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "系统参数";
    DlgLayout l(t);
    // These three measures repeat kLabelW, kFieldW and kRowStep; change them together to keep the
    // dialogs alike.
    l.labelWidth = 52;
    l.controlWidth = 84;
    l.rowHeight = 18;
    l.Row(f.Field(kAddr))
        .Row(f.Field(kBaud))
        .Row(f.Field(kChanName1))
        .Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
