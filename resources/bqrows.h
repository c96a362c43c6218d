// Template pieces of the rail-mount pages: the grid of the flow computer's
// pages, whose columns are the items (contacts, outputs) and whose rows are
// the fields. The read and write buttons come from LedReadWriteButtons.
#pragma once

#include <functional>
#include <vector>

#include "platform/dlglayout.h"

#include "resources/ledmenurows.h"

class CPageFields;

// One row of an item grid: its label and the control of item i.
struct BqItemRow {
    const char* label;
    std::function<DlgControl(int item)> control;
};
// Columns titled "<itemPrefix>1" .. "<itemPrefix><items>".
DlgGrid BqItemGrid(const char* itemPrefix, int items, std::vector<BqItemRow> rows);

// Trim pages: inputs 1 .. inputs in one grid, outputs 1 .. outputs in a second one beside it,
// each row a shift ratio and a shift zero: the edits of the page's fields, the columns titled
// by their names, the rows by the channel they are named under ("输入通道1：").
void BqTrimGrids(DlgTemplate& t, const CPageFields& f, int inputs, int outputs);

// System pages: the serial link and Ethernet rows from "设备地址" to "端口", with the labels
// and lists of the page's fields.
DlgLayout& BqLinkRows(DlgLayout& l, const CPageFields& f);

// Loop pages: the buttons "回路1" .. "回路16" in two lines of eight, then "控制回路：" and the
// name of the loop shown (static 1658). Returns the height they take.
int BqLoopButtons(DlgTemplate& t);

// The regulator's alarm and output pages: 16 rows titled by the output channel their fields
// are named under ("输出通道1："), four columns of the page's fields at the ids of
// BqRowControl, each titled by the name of its first row's field.
void BqOutputRows(DlgTemplate& t, const CPageFields& f);
