/*
 * Holds the drop-down tables and control-id maps shared by the rail-mount pages. A list made from
 * texts alone uses an entry's position as its code, so reordering entries changes what is sent; a
 * second row of numbers gives the codes where they differ from the positions. Texts composed at
 * run time go through MadeTable, and small functions turn a row, loop or segment number into a
 * control id.
 */
#include "pages/controller/bqlists.h"

#include <deque>
#include <string>

namespace {

// A table of texts made at start-up; the texts stay for the program's life, as literals do.
CListTable MadeTable(const std::vector<CString>& items) {
    // A deque leaves its elements in place as it grows at the end. In a vector, a short text could
    // move with its string object and leave the pointers in earlier tables dangling.
    static std::deque<std::string> texts;
    std::vector<const char*> entries;
    for (const CString& s : items) entries.push_back(texts.emplace_back(s.GetString()).c_str());
    return CListTable(entries);
}

}  // namespace

const CListTable kBqSignalTypeList({"B",      "S",      "K",       "E",       "T",      "J",       "R",
                                    "N",      "F2",     "Wre3-25", "Wre5-26", "Cu50",   "Cu53",    "Cu100",
                                    "Pt100",  "BA1",    "BA2",     "0-400Ω",  "0-20mV", "0-100mV", "±20mV",
                                    "±100mV", "0-20mA", "0-10mA",  "4-20mA",  "0-5V",   "1-5V",    "±5V",
                                    "0-10V",  "√0-10mA", "√4-20mA", "√0-5V",  "√1-5V",  "无"});

const CListTable kBqUnitList({"℃",    "Kgf",   "Pa",   "kPa",   "MPa",  "mmHg", "mmH20", "bar",  "Kg/h", "t/h",
                              "l/h",  "m/h",   "m3/h", "Nm3/h", "MJ/h", "GJ/h", "Kg/m",  "t/m",  "l/m",  "m/m",
                              "m3/m", "Nm3/m", "MJ/m", "GJ/m",  "Kg/s", "t/s",  "l/s",   "m/s",  "m3/s", "Nm3/s",
                              "MJ/s", "GJ/s",  "Kg",   "t",     "l",    "m",    "m3",    "Nm3",  "MJ",   "GJ",
                              "V",    "kV",    "A",    "kA",    "kW",   "Hz",   "%",     "PH",   "mm"});

const CListTable& BqTagList(int channel) {
    // Built on the first call and kept, so returned references stay valid; the 16 tables differ
    // only in their first entry, "1路" to "16路".
    static const std::vector<CListTable> tables = [] {
        std::vector<CListTable> made;
        for (int n = 1; n <= 16; ++n) {
            std::vector<CString> items = {CString::Formatted("%d路", n)};
            for (const char* tag : {"温度", "压力", "流量", "液位", "设定", "阀位"}) items.emplace_back(tag);
            made.push_back(MadeTable(items));
        }
        return made;
    }();
    // at() throws std::out_of_range for a channel outside 1 .. 16; channel 0 becomes the largest
    // size_t and is caught too.
    return tables.at(static_cast<size_t>(channel - 1));
}

// The numbers are the codes: "0-20mA" is entry 0 but stands for 22, its index in
// kBqSignalTypeList.
const CListTable kBq60Signal1List({"0-20mA", "0-10mA", "4-20mA", "PI"}, {22, 23, 24, 29});
const CListTable kBq60Signal23List({"Pt100", "0-20mA", "0-10mA", "4-20mA", "无"}, {14, 22, 23, 24, 30});
// Codes start at 1, because 0 is "℃" in kBq60Unit3List; from "Kgf" (1) to "bar" (7) the two lists
// agree.
const CListTable kBq60Unit1List({"Kgf", "Pa", "kPa", "MPa", "mmHg", "mmH20", "bar", "Kg/h", "Kg/m", "Kg/s", "t/h",
                                 "t/m", "t/s", "L/h", "L/m", "L/s", "m3/h", "m3/m", "m3/s", "Nm3/h", "Nm3/m",
                                 "Nm3/s", "Hz"},
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
const CListTable kBq60Unit2List({"℃"});
const CListTable kBq60Unit3List({"℃", "Kgf", "Pa", "kPa", "MPa", "mmHg", "mmH20", "bar"});
const CListTable kBq60TagList({"1路", "温度", "压力", "流量", "差压", "入温", "出温", "瞬时", "瞬热"});

std::vector<CString> BqNumberedItems(const char* prefix, int count) {
    std::vector<CString> items;
    for (int n = 1; n <= count; ++n) items.push_back(CString::Formatted("%s%d", prefix, n));
    return items;
}

const CListTable kBq30ChannelList = MadeTable(BqNumberedItems("通道", 16));

// Channel n gets code n - 1, set point n gets n + 15 and the PID output 32, so "设定1" is 16.
const CListTable kBq30SourceList = [] {
    std::vector<CString> items = BqNumberedItems("通道", 16);
    for (const CString& s : BqNumberedItems("设定", 16)) items.push_back(s);
    items.emplace_back("PID输出");
    return MadeTable(items);
}();

// Rows 0 and 1 have irregular ids; from row 2 on, each row takes four ids in a run. Row 2 gives
// 2000 to 2003, row 15 gives 2052 to 2055.
int BqRowControl(int column, int row) {
    // Skips 1993, which is row 1's input list: columns 0 to 3 give 1992, 1994, 1995 and 1996.
    if (row == 0) return 1992 + (column == 0 ? 0 : column + 1);
    if (column == 0) return row == 1 ? 1993 : 2000 + 4 * (row - 2);
    return 1996 + column + 4 * (row - 1);
}

const CListTable kBq30AlarmTypeList({"无报警", "下限报警", "上限报警", "偏差内报警", "偏差外报警", "下偏差报警",
                                     "上偏差报警", "输出下限报警", "输出上限报警", "曲线停止报警", "环路断线报警"});
const CListTable kBq60SourceList({"通道1", "通道2", "通道3", "瞬时", "瞬热"});
const CListTable kBq60AlarmTypeList({"无报警", "通道下限报警", "通道上限报警", "累积下限报警", "累积上限报警"});
const CListTable kBqOutputTypeList({"无", "0～10mA", "0～20mA", "4～20mA", "0～5V", "1～5V", "0～10V"});

const CListTable kBqBaudList({"1200", "2400", "4800", "9600", "19200", "38400", "57600"});
const CListTable kBqByteOrderList({"1-2 3-4", "2-1 4-3", "3-4 1-2", "4-3 2-1"});
const CListTable kBqRecordIntervalList({"1s", "2s", "4s", "6s", "15s", "30s", "60s", "120s", "240s"});
const CListTable kBqSamplePeriodList({"50ms", "100ms", "150ms", "200ms", "250ms"});
const CListTable kBq60ScreenRowList({"空行", "路1", "路2", "路3", "瞬时", "瞬热", "瞬冷", "累积", "热累"});
const CListTable kBq60ReportList({"流量累积", "热量累积"});

const CListTable kBq60DeviceList({"孔板流量计", "频率型涡街流量计", "容积式流量计", "线性流量计"});
const CListTable kBq60MediumList({"不补偿", "饱和蒸汽温度补偿", "饱和蒸汽压力补偿", "蒸汽", "热水", "气体"});
const CListTable kBq60SqrtTypeList({"本机开方", "差变开方"});
const CListTable kBq60SegmentCountList({"1段", "2段", "3段", "4段", "5段", "6段", "7段", "8段"});
const CListTable kBq60FlowUnitList({"Kg/h", "Kg/m", "Kg/s", "t/h", "t/m", "t/s", "L/h", "L/m", "L/s", "m3/h", "m3/m",
                                    "m3/s", "Nm3/h", "Nm3/m", "Nm3/s"});
const CListTable kBq60HeatUnitList({"KJ/h", "KJ/m", "KJ/s", "MJ/h", "MJ/m", "MJ/s", "GJ/h", "GJ/m", "GJ/s", "KC/h",
                                    "KC/m", "KC/s"});

const CListTable kBq30CtrlTypeList({"温度控制", "经典控制", "位式控制"});
const CListTable kBq30ActionList({"正作用", "反作用"});
const CListTable kBq30LoopOutTypeList({"PWM", "模拟量", "无反馈正反转", "带反馈正反转"});
// Channel n has code n + 1 and loop n has code n + 17: "通道16" is 17, "回路1" is 18.
const CListTable kBq30SetTypeList({"固定值", "程序段", "通道1", "通道2", "通道3", "通道4", "通道5", "通道6", "通道7",
                                   "通道8", "通道9", "通道10", "通道11", "通道12", "通道13", "通道14", "通道15",
                                   "通道16", "回路1", "回路2", "回路3", "回路4", "回路5", "回路6", "回路7", "回路8",
                                   "回路9", "回路10", "回路11", "回路12", "回路13", "回路14", "回路15", "回路16"});
const CListTable kBq30PowerModeList({"曲线停止", "曲线起始点", "测量值位置", "断电前位置"});
const CListTable kBq30TimeUnitList({"秒", "分", "时"});

// Each zero edit is its ratio edit plus one, but the ratios are unevenly spaced, hence the table.
const int kBqKbInputIds[2][16] = {
    {2003, 2005, 2010, 2012, 2017, 2019, 2025, 2027, 2033, 2035, 2041, 2043, 2049, 2051, 2057, 2059},
    {2004, 2006, 2011, 2013, 2018, 2020, 2026, 2028, 2034, 2036, 2042, 2044, 2050, 2052, 2058, 2060}};
// No single step links the two rows: output 1 has 1997 and 2001, output 3 has 1998 and 2007.
const int kBqKbOutputIds[2][16] = {
    {1997, 2000, 1998, 2008, 1999, 2015, 2021, 2023, 2029, 2031, 2037, 2039, 2045, 2047, 2053, 2055},
    {2001, 2002, 2007, 2009, 2014, 2016, 2022, 2024, 2030, 2032, 2038, 2040, 2046, 2048, 2054, 2056}};

// Loops 1 to 8 use 1650 to 1657, loop 9 has 1660, loops 10 to 16 use 1669 to 1675; k is not
// checked.
int BqLoopButton(int k) { return k < 8 ? 1650 + k : k == 8 ? 1660 : 1669 + (k - 9); }
// Segment 0 lies apart; later ones alternate time and value, so segment 1 has time 1161 and value
// 1162, segment 2 has 1163 and 1164.
int BqSegmentValueEdit(int j) { return j == 0 ? 1098 : 1162 + 2 * (j - 1); }
int BqSegmentTimeEdit(int j) { return j == 0 ? 1097 : 1161 + 2 * (j - 1); }
