// File encodings the recorder families share (the V16 recorders, the
// regulator-recorders, the flow recorders, the ultra-thin recorders and
// regulators): the input channel blocks, the output blocks and the texts
// they carry. Each family composes them with the pages' own sections.
#pragma once

#include "cfgfile/kvlayout.h"
#include "platform/cstring.h"

class CJlyV16AiDlg;
class CRegPage;

namespace recfile {

// "[Channel %02d]" block `number` of column c of an input page: type, decimals, filter,
// totaliser, name, unit and cut-off, the counts (range, low, k, b, alarm values and dead
// bands), alarm contacts and functions, then the values (alarms, k, b, range, low), and an
// empty line. Range, low and the alarms are scaled by the column's decimals (a decimals code
// no list holds, as read, leaves them unscaled), k and b by their own size. Every value is
// the column's field of the page. fixedTexts: name and unit as fixed fields ("ChanName[14]=",
// "UnitName[8]="); else whole texts ("ChanName[9]=", "UnitName[7]=").
void DescribeChannelBlock(CKvLayout& lay, CJlyV16AiDlg& page, int c, int number, bool fixedTexts = false);

// "[Ao %02d]" block o + 1 of an output page, its lines of output o of page: source, type, the
// counts (range, low, b, k), then the values, each self-scaled.
void OutputBlock(CKvLayout& lay, CRegPage& page, int o);

// "[Input Config]" and channels 1 .. channels: channel n is column (n - 1) % 6 of page
// (n - 1) / 6.
void DescribeInputSection(CKvLayout& lay, CJlyV16AiDlg* pages, int channels, bool fixedTexts = false);

}  // namespace recfile
