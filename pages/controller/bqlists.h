// Drop-down lists of the rail-mount family (acquisition unit, multi-loop
// regulator, flow computer). The regulator's lists give the instrument's own
// codes (entry index = code); the flow computer shows shorter lists of the
// same codes.
#pragma once

#include <vector>

#include "pages/common/listtable.h"

extern const CListTable kBqSignalTypeList;  // 34 signal types, "B" to "无"
extern const CListTable kBqUnitList;        // 49 units, "℃" to "mm"

// Tag list of input channel `channel` (1 .. 16): "<channel>路", then the six process tags.
const CListTable& BqTagList(int channel);

// Flow computer: channel 1 takes current and pulse inputs, channels 2 and 3 a resistance
// thermometer or current; codes are those of kBqSignalTypeList.
extern const CListTable kBq60Signal1List;   // "0-20mA", "0-10mA", "4-20mA", "PI"
extern const CListTable kBq60Signal23List;  // "Pt100", "0-20mA", "0-10mA", "4-20mA", "无"
extern const CListTable kBq60Unit1List;     // 23 flow and pressure units, codes 1 ..
extern const CListTable kBq60Unit2List;     // "℃"
extern const CListTable kBq60Unit3List;     // "℃" and the pressure units, codes 0 .. 7
extern const CListTable kBq60TagList;       // "1路", "温度" .. "瞬热"

// "<prefix>1" .. "<prefix><count>" ("通道1" .. "通道16").
std::vector<CString> BqNumberedItems(const char* prefix, int count);

// The acquisition unit's inputs "通道1" .. "通道16".
extern const CListTable kBq30ChannelList;
// Output sources of the regulator: "通道1" .. "通道16", "设定1" .. "设定16", "PID输出" (codes 0 .. 32).
extern const CListTable kBq30SourceList;

// Alarm and output pages: the 16 rows of the regulator's pages put their four controls at
// ids that follow the row (column 0: the input list, 1: the type list, 2 and 3: the two values).
int BqRowControl(int column, int row);

extern const CListTable kBq30AlarmTypeList;   // 11 types, "无报警" to "环路断线报警"
extern const CListTable kBq60SourceList;      // "通道1" .. "通道3", "瞬时", "瞬热"
extern const CListTable kBq60AlarmTypeList;   // "无报警" .. "累积上限报警"
extern const CListTable kBqOutputTypeList;    // "无", "0～10mA" .. "0～10V"

// System pages.
extern const CListTable kBqBaudList;          // "1200" .. "57600"
extern const CListTable kBqByteOrderList;     // "1-2 3-4" .. "4-3 2-1"
extern const CListTable kBqRecordIntervalList;  // "1s" .. "240s"
extern const CListTable kBqSamplePeriodList;  // "50ms" .. "250ms"
extern const CListTable kBq60ScreenRowList;   // "空行", "路1" .. "热累"
extern const CListTable kBq60ReportList;      // "流量累积", "热量累积"

// Flow computer compensation page.
extern const CListTable kBq60DeviceList;
extern const CListTable kBq60MediumList;
extern const CListTable kBq60SqrtTypeList;
extern const CListTable kBq60SegmentCountList;  // "1段" .. "8段"
extern const CListTable kBq60FlowUnitList;      // 15 units, "Kg/h" .. "Nm3/s"
extern const CListTable kBq60HeatUnitList;      // 12 units, "KJ/h" .. "KC/s"

// Regulator control loops and set-point programs.
extern const CListTable kBq30CtrlTypeList;     // "温度控制", "经典控制", "位式控制"
extern const CListTable kBq30ActionList;       // "正作用", "反作用"
extern const CListTable kBq30LoopOutTypeList;  // "PWM", "模拟量", then two that loops 1 and 2 alone offer
extern const CListTable kBq30SetTypeList;      // "固定值", "程序段", "通道1" .. "通道16", "回路1" .. "回路16"
extern const CListTable kBq30PowerModeList;    // "曲线停止" .. "断电前位置"
extern const CListTable kBq30TimeUnitList;     // "秒", "分", "时"

// Trim pages: the edits of shift ratio ([0]) and shift zero ([1]) of input and output channel
// i + 1 (the flow computer uses the first 3 inputs and 4 outputs).
extern const int kBqKbInputIds[2][16];
extern const int kBqKbOutputIds[2][16];

// Loop pages of the regulator: the buttons "回路1" .. "回路16" (loop k, 0-based) and the
// edits of segment j's set value and time.
int BqLoopButton(int k);
int BqSegmentValueEdit(int j);
int BqSegmentTimeEdit(int j);
