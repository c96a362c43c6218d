// Drop-down lists of the LCD input pages; unsorted, so the entry index is the
// code the instrument holds.
#pragma once

#include "pages/common/listtable.h"

extern const CListTable kLcdSignalList;          // 31 signal types, "B" to "√1-5V" and "无"
extern const CListTable kLcdUnitList;            // 49 units, "℃" to "mm"
extern const CListTable kLcdRecorderUnitList;    // the same with "L/h", "L/m", "L/s", "L" for the litre units
extern const CListTable kLcdFlowSignalList;      // 32 signal types of the flow meter, no "无"
