// File encodings the recorder families share (the V16 recorders, the
// regulator-recorders, the flow recorders, the ultra-thin recorders and
// regulators): the input channel blocks and the texts they carry. Each
// family composes them with the pages' own sections.
#pragma once

#include "cfgfile/kvlayout.h"
#include "platform/cstring.h"

class CJlyV16AiDlg;

namespace recfile {

// key= and the member's bytes cut to maxBytes (at a whole character): a text the record's
// field holds at most maxBytes of, written as the field would hold it.
void CutText(CKvLayout& lay, const char* key, CString* member, int maxBytes);

// key= and a fixed field of width bytes holding the member cut to width - 1 bytes at a whole
// character, padded with zero bytes (see CKvLayout::FixedText).
void FixedCutText(CKvLayout& lay, const char* key, CString* member, int width);

// The same of the text member of the item-th field carrying key on the page of lay.Fields()
// (a key no field carries fails as CKvLayout::Key does).
void CutText(CKvLayout& lay, const char* key, int maxBytes, int item = 0);
void FixedCutText(CKvLayout& lay, const char* key, int width);

// "[Channel %02d]" block `number` of column c of an input page: type, decimals, filter,
// totaliser, name, unit and cut-off, the counts (range, low, k, b, alarm values and dead
// bands), alarm contacts and functions, then the values (alarms, k, b, range, low), and an
// empty line. Range, low and the alarms are scaled by the column's decimals (a decimals code
// no list holds, as read, leaves them unscaled), k and b by their own size. fixedTexts: name and unit as fixed fields ("ChanName[14]=", "UnitName[8]=").
void DescribeChannelBlock(CKvLayout& lay, CJlyV16AiDlg& page, int c, int number, bool fixedTexts = false);

// "[Input Config]" and channels 1 .. channels: channel n is column (n - 1) % 6 of page
// (n - 1) / 6.
void DescribeInputSection(CKvLayout& lay, CJlyV16AiDlg* pages, int channels, bool fixedTexts = false);

}  // namespace recfile
