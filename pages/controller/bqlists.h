// Drop-down lists of the rail-mount family (acquisition unit, multi-loop
// regulator, flow computer). The regulator's lists give the instrument's own
// codes (entry index = code); the flow computer shows shorter lists of the
// same codes.
#pragma once

#include <vector>

#include "pages/common/listtable.h"

extern const CListTable kBqSignalTypeList;  // 34 signal types, "B" to "无"
extern const CListTable kBqUnitList;        // 49 units, "℃" to "mm"

// Tag list of input channel `channel` (1-based): "<channel>路", then the six process tags.
std::vector<CString> BqTagItems(int channel);

// Flow computer: channel 1 takes current and pulse inputs, channels 2 and 3 a resistance
// thermometer or current; codes are those of kBqSignalTypeList.
extern const CListTable kBq60Signal1List;   // "0-20mA", "0-10mA", "4-20mA", "PI"
extern const CListTable kBq60Signal23List;  // "Pt100", "0-20mA", "0-10mA", "4-20mA", "无"
extern const CListTable kBq60Unit1List;     // 23 flow and pressure units, codes 1 ..
extern const CListTable kBq60Unit2List;     // "℃"
extern const CListTable kBq60Unit3List;     // "℃" and the pressure units, codes 0 .. 7
extern const CListTable kBq60TagList;       // "1路", "温度" .. "瞬热"
