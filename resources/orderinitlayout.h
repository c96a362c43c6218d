// The layout the order-code initialisation pages share: the two radio buttons
// with the order-code edit and the function lists, the table of range edits
// and decimal-point lists, and the buttons.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/dlgtemplate.h"

class DlgLayout;

struct OrderInitLayout {
    UINT id = 0;
    int orderCodeEdit = 0;
    std::vector<std::pair<const char*, DlgControl>> functions;  // label, drop-down list
    int channels = 0;                                           // columns of the range table
    std::vector<CString> channelTitles;                         // their titles (none: no title line)
    std::vector<CString> rangeRows;                             // row labels of the range table
    std::function<DlgControl(int row, int channel)> rangeCell;
    std::vector<DlgControl> buttons;                            // behind "初始化"
    std::function<void(DlgLayout&)> more;                       // rows of the page's own, before the buttons
};

DlgTemplate OrderInitTemplate(const OrderInitLayout& l);

// A range table: one column per channel, cells[row][channel] the control ids; the last row
// holds the decimal-point lists, the rows above it range edits.
void LedRangeTable(OrderInitLayout& l, std::vector<CString> titles, std::vector<CString> rows,
                   std::vector<std::vector<int>> cells);
// The range table of the LED manual station and regulator: "通道一" and "通道二", range edits
// 1081/1082 and 1085/1086, decimal-point lists 1080 and 1084.
void LedTwoChannelRanges(OrderInitLayout& l);
// One range: "量程：" with edits 1692 and 1693, "小数点：" with list 1696.
void LedOneChannelRanges(OrderInitLayout& l);
// The LED flow and heat meters': "温度通道", "压力通道" and "流量通道", rows "量程下限："
// (1081, 1085, 1087), "量程上限：" (1082, 1086, 1088) and "小数点：" (1080, 1084, 1111).
void LedMeterRanges(OrderInitLayout& l);


// The entries of a count list: "无" first when withNone, then "1" .. top.
std::vector<CString> CountItems(int top, bool withNone);

// The function lists the LCD instruments and the recorders share: communication (1098),
// recording (1099), SD memory extension (1100), USB transfer (1101) and printing (1102),
// each "无" or "有".
std::vector<std::pair<const char*, DlgControl>> RecorderFunctionLists();
