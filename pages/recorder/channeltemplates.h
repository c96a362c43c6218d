// Pieces of the recorders' channel templates that several pages lay out alike.
//
// The channel grid: a row label at the left and one control per channel column, a list
// dropping below its cell; the alarm rows framed together below the channel rows.
#pragma once

#include <functional>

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

