// Drop-down lists of the LCD alarm and output pages that several pages show;
// unsorted, so the entry index is the code the instrument holds.
#pragma once

#include <vector>

#include "pages/common/listtable.h"

extern const CListTable kLcdOutputTypeList;       // "输出类型" of every output page: "无", "0～10mA" .. "0～10V"
extern const CListTable kLcdRegulatorAlarmList;   // the regulators' alarm types, "无报警" .. "环路断线报警"
extern const CListTable kLcdLimitAlarmList;       // "无报警", "下限报警", "上限报警"
extern const CListTable kLcdMeterChannelList;     // the flow and gas meters' inputs: "通道1" .. "通道4", "瞬时", "瞬热"
extern const CListTable kLcdVolumeChannelList;    // the volume meter's inputs: "通道1", "通道2", "容积1" .. "质量2"

// The regulators' alarm types followed by more (string literals).
CListTable LcdRegulatorAlarmListWith(std::vector<const char*> more);
