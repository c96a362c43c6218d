// Lists of the patrol meters' pages (LJ00, LJ02, GL02 and LJ40), entries in
// index order; the index is the code the instrument holds.
#pragma once

#include "pages/common/listtable.h"

// Signal names of the 8-channel input pages, GBK and NUL-padded: [index][0] for the LJ00,
// [index][1] for the LJ02 and GL02 (which hold "保留" at index 30).
inline constexpr int kXjSignalCount = 36;
extern const char kXjSignalNames[kXjSignalCount][2][12];

extern const CListTable kXjSignalList;        // the LJ00's names of kXjSignalNames
extern const CListTable kXj4SignalList;       // the LJ40's 36 signals ("0～5V" with the full-width tilde)
extern const CListTable kXjSwitchList;        // "关", "开"
extern const CListTable kXjAlarmTypeList;     // "无报警", "下限报警", "上限报警"
extern const CListTable kXjChannelList;       // "1" to "16": input channel = index + 1
extern const CListTable kXj4ChannelList;      // "运算", "通道1" to "通道4"
extern const CListTable kXjAoModeList;        // "采样值", "统一", "平均值", "最大值", "最小值"
extern const CListTable kXj4AoModeList;       // "采样值", "平均值", "最大值", "最小值"
extern const CListTable kXjAoSignalList;      // "0~10mA" to "1~5V"
extern const CListTable kXjAlarmModeList;     // the LJ00 family's three alarm modes
extern const CListTable kXj4AlarmModeList;    // "分别报警", "统一报警"
extern const CListTable kXjAlarmMemoryList;   // "关闭", "打开"
extern const CListTable kXj4ComputeList;      // the LJ40's computation unit
