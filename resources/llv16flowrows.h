// Pieces the flow recorders' per-flow page templates share.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/dlglayout.h"
#include "platform/dlgtemplate.h"

class CPageFields;

// The flow buttons "流量1" .. "流量8" in a row and the caption of the flow shown (1605)
// below them, heading: the flow its fields are named under (CPageFields::OuterItem); returns
// the first free line.
int AddFlowButtons(DlgTemplate& t, const CString& heading);
// "通道1" .. "通道count" after first.
std::vector<CString> NumberedItems(const char* first, const char* fmt, int count);

// A row for each field shown on ids, its name for a label (the field's label without the
// flow).
DlgLayout& NameRows(DlgLayout& l, const CPageFields& f, std::initializer_list<int> ids);
// The medium rows "测量介质" .. "系数B2" in two columns (medium 1372, reference temperature 1374,
// edits 1373 and 1375 .. 1386), the controls as the page's fields show them, the labels their
// names (without the flow a flow recorder's fields name too).
DlgLayout& FluidRows(DlgLayout& l, const CPageFields& f);
// The eight coefficient segments "第1段" .. "第8段": a column of each segment's upper limit and
// one of its coefficient (ctrl(segment, column)), titled by those fields' names.
DlgGrid SegmentGrid(const CPageFields& f, std::function<int(int segment, int col)> ctrl);
// A shift report: the count's label ("班次总数：") and its list, then a row per shift, "k班："
// with the start and end hour and minute lists (ids(k): start hour, start minute, end hour,
// end minute), the lists as the page's fields show them; sets the template's size.
void AddShiftRows(DlgTemplate& t, const CPageFields& f, int countId, int shifts,
                  const std::function<std::array<int, 4>(int shift)>& ids);
