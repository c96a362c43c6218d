// Template rows that the menus and program pages of the LED regulators have
// alike: the four alarms of a first menu, the measuring input, the valve,
// communication and printing of a second menu, a value in percent, the
// "读取" and "写入" buttons, and the whole setpoint-program template.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/dlglayout.h"

class CPageFields;

// Rows of a page whose fields give the labels, the controls and the lists' entries. The
// measuring and second-input rows show their fields' names: where a page names a field with
// its input ("测量信号信号类型"), the group around them names the input.
// "LoC", the four alarm values and the four alarm hystereses.
DlgLayout& LedAlarmRows(DlgLayout& l, const CPageFields& f);
// The measuring input from "信号类型" to "闪烁报警上限"; editWidth: the cut-off's edit.
DlgLayout& LedMeasureRows(DlgLayout& l, int editWidth, const CPageFields& f);
// The second input "外给定/阀位反馈" of the regulators, with its bar-graph limits.
DlgLayout& LedRegulatorSecondInputRows(DlgLayout& l, const CPageFields& f);
// The second input "外给定/阀位反馈" of the program regulators.
DlgLayout& LedProgramSecondInputRows(DlgLayout& l, const CPageFields& f);
// "阀位行程时间", "正反转手动方式" and "阀门输出回差" (label width 64).
DlgLayout& LedValveRows(DlgLayout& l, int editWidth, const CPageFields& f);
// "设备号", "波特率", "报警打印", "定时打印".
DlgLayout& LedLinkRows(DlgLayout& l, const CPageFields& f);

// A label, an edit box and the percent sign on one line.
std::vector<DlgControl> LedPercentLine(const char* label, int labelWidth, int editWidth, int id);
// The percent line of the field shown on id, under its label.
std::vector<DlgControl> LedPercentLine(const CPageFields& f, int id, int labelWidth, int editWidth);

// A regulator's first menu "一级菜单": the alarm rows, then a column of the fields shown on
// controls, then "读取" and "写入".
DlgTemplate LedRegulatorFirstMenu(const CPageFields& f, std::initializer_list<int> controls);

// The flow and heat meters' first menus: left "LoC" to "流量选择", then a new column
// beginning with the four flow coefficients; the caller adds the rest of that column.
DlgLayout& LedMeterFirstMenuRows(DlgLayout& l, const CPageFields& f);

// The group of input channel 0, 1 or 2 (the flow channel) of the flow and heat meters' second
// menus (CLedMeterSecondMenuPage::kChannelIds): titled by the channel its fields are named
// under, the rows by the fields' names.
DlgLayout& LedMeterChannelGroup(DlgLayout& l, const CPageFields& f, int channel);
// The group "变送输出" of the flow and heat meters' second menus.
DlgLayout& LedMeterOutputGroup(DlgLayout& l, const CPageFields& f);
// "0：无补偿", then "k：d－m" for formula k of group d and model m, k from 1 to count.
std::vector<CString> LedMeterFormulaModels(int count);

// "读取" and "写入" below everything placed; the template grows to hold them.
void LedReadWriteButtons(DlgTemplate& t, int writeId = 1022);

// "曲线设定" with the header controls on one line, then the segments in columns (first and
// last segment of each): per row the segment number, its time and its set value, the edits
// at CLedProgramPage::TimeControl, each column headed by the names of its first segment's fields.
DlgTemplate LedSegmentsTemplate(const CPageFields& f, UINT id, std::vector<DlgControl> header,
                                const std::vector<std::pair<int, int>>& columns);
// "曲线设定" with the segments in columns (first and last segment of each): per row the
// segment number, its time and its set value; the program's header fields above them, their
// labels and the time unit's entries from the page's description.
DlgTemplate LedProgramTemplate(const CPageFields& f, const std::vector<std::pair<int, int>>& columns);
