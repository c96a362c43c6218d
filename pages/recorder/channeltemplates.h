// Pieces of the recorders' channel and output templates that several pages lay out alike.
//
// The channel grid: a row label at the left and one control per channel column, a list
// dropping below its cell; the alarm rows framed together below the channel rows.
//
// The output table: a line of column titles, then one line per output titled with its number
// ("输出通道3："), and 读取 / 写入 below.
#pragma once

#include <functional>
#include <vector>

#include "platform/cstring.h"
#include "platform/dlgtemplate.h"

namespace changrid {

inline constexpr int kLeft = 7;
inline constexpr int kLabelWidth = 52;
inline constexpr int kColumnPitch = 47;
inline constexpr int kCellWidth = 45;
inline constexpr int kRowPitch = 12;

// Left edge of channel column c.
int ColumnX(int c);
// The row at y: label, and control(c) in each of the columns.
void Row(DlgTemplate& t, int y, const CString& label, int columns, const std::function<DlgControl(int c)>& control);
// The same for edits followed by a percent sign (its id percentId(c)) within the cell.
void PercentRow(DlgTemplate& t, int y, const CString& label, int columns,
                const std::function<DlgControl(int c)>& control, const std::function<int(int c)>& percentId);
// "报警参数" framing the rows from top to bottom across the columns (first in tab order).
void FrameAlarms(DlgTemplate& t, int top, int bottom, int columns);

}  // namespace changrid

namespace outputtable {

struct Column {
    CString title;
    int width;
    std::function<DlgControl(int o)> control;
};

// "模拟输出" with the columns for outputs 0 .. outputs - 1; titleId(o) names output o's line.
DlgTemplate Make(const std::vector<Column>& columns, int outputs, const std::function<int(int o)>& titleId);

}  // namespace outputtable
