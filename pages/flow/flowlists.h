// Drop-down lists of the flow meters' pages (unsorted: the index is the code
// unless a table carries codes). With square-root signals: kLcdSignalList.
#pragma once

#include "pages/common/listtable.h"

extern const CListTable kFlowSignalList;      // 26 signal types, "B" to "0～10V"
extern const CListTable kFlowSignalNoneList;  // the same and "无"
extern const CListTable kFlowUnitList;        // 55 units, "℃" to "mm"
extern const CListTable kFlowInput3List;      // "通道1" to "通道3", "瞬时", "瞬热"
extern const CListTable kFlowInput4List;      // "通道1" to "通道4", "瞬时", "瞬热"
extern const CListTable kFlowOnOffList;       // "关", "开"
extern const CListTable kFlowBaudList;        // "1200" to "57600"
extern const CListTable kFlowHourList;        // "0" to "23"
extern const CListTable kFlowMinuteList;      // "0" to "59"
