// Templates of the LCD alarm and output pages: one column per contact or
// output, a heading above each column (the contact or output the column's
// first field is named under, "触点1"), one row per parameter with its label,
// and "读取" and "写入" below. The columns stand side by side or in bands of
// a few columns, one band below the other, each with its own headings and
// row labels.
#pragma once

#include <functional>
#include <vector>

#include "platform/dlglayout.h"

class CPageFields;

struct LcdGridRow {
    CString label;
    std::function<DlgControl(int column)> cell;  // column: 0-based over the whole page
};

struct LcdGridSpec {
    UINT id = 0;
    CString caption{};
    int columns = 6;
    int perBand = 6;                 // columns in one band
    int cellWidth = 58;
    int labelWidth = 52;
    int writeId = 1022;              // the "写入" button
    std::vector<LcdGridRow> rows{};
};

DlgTemplate LcdGridTemplate(const CPageFields& f, const LcdGridSpec& spec);

// Alarm page rows of a page's fields (the input where the page shows a field on it, the alarm
// type, value and hysteresis: CLcdAlarmControls) and the output page's (input, output type,
// range: CLcdOutputControls): each titled by its fields' name, each cell the control of its
// field, a list with the entries of the page's description.
std::vector<LcdGridRow> LcdAlarmRows(const CPageFields& f);
std::vector<LcdGridRow> LcdOutputRows(const CPageFields& f);
// An alarm page "报警参数" in the layout given (its id, caption and rows aside), the rows
// LcdAlarmRows(f).
DlgTemplate LcdAlarmGridTemplate(const CPageFields& f, LcdGridSpec layout = {});
