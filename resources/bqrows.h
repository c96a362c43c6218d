// Template pieces of the rail-mount pages: the grid of the flow computer's
// pages, whose columns are the items (contacts, outputs) and whose rows are
// the fields. The read and write buttons come from LedReadWriteButtons.
#pragma once

#include <vector>

#include "platform/dlglayout.h"

#include "resources/ledmenurows.h"

class CPageFields;

// One row of an item grid: the control of item 1's field, the next item's step ids on.
struct BqItemRow {
    int ctrl;
    int step = 1;
};
// A grid of items columns: each row titled by the name of its fields ("输入通道"), each column by
// the item its first row's field is named under ("触点1").
DlgGrid BqItemGrid(const CPageFields& f, int items, std::vector<BqItemRow> rows);

// Trim pages: inputs 1 .. inputs in one grid, outputs 1 .. outputs in a second one beside it,
// each row a shift ratio and a shift zero: the edits of the page's fields, the columns titled
// by their names, the rows by the channel they are named under ("输入通道1：").
void BqTrimGrids(DlgTemplate& t, const CPageFields& f, int inputs, int outputs);

// System pages: the serial link and Ethernet rows from "设备地址" to "端口", with the labels
// and lists of the page's fields.
DlgLayout& BqLinkRows(DlgLayout& l, const CPageFields& f);

// Loop pages: the buttons "回路1" .. "回路16" in two lines of eight, then "控制回路：" and the
// name of the loop shown (static 1658), heading: the loop its fields are named under
// (CPageFields::OuterItem). Returns the height they take.
int BqLoopButtons(DlgTemplate& t, const CString& heading);

// The regulator's alarm and output pages: 16 rows titled by the output channel their fields
// are named under ("输出通道1："), four columns of the page's fields at the ids of
// BqRowControl, each titled by the name of its first row's field.
void BqOutputRows(DlgTemplate& t, const CPageFields& f);
