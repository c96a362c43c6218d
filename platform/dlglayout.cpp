/*
 * Appends controls to a template while a cursor (m_x, m_y) walks down the current column. Rows,
 * lines, grids and skips move the cursor down, groups also shift the indent, and NextColumn sends
 * it back to the top, further right. A zero cx or cy in a control asks for a default size. Group
 * boxes get their size in EndGroup, once their contents are placed, so Fit has to come after the
 * last EndGroup.
 */
#include "platform/dlglayout.h"

#include <algorithm>

namespace {
constexpr int kLabelHeight = 8;
constexpr int kControlHeight = 12;
constexpr int kGroupTop = 11;     // room for the group caption

// Height a control takes on a line (combo rectangles keep their drop-down height).
int lineHeight(const DlgControl& c) {
    // Counting the 100 units of an open drop-down would push the next line and the dialog's bottom
    // edge far down.
    if (c.kind == WndKind::ComboList || c.kind == WndKind::ComboEdit) return kControlHeight;
    return c.cy;
}

int defaultHeight(WndKind k) {
    switch (k) {
    case WndKind::Static: return kLabelHeight;
    case WndKind::Button: return 14;
    case WndKind::Check:
    case WndKind::Radio: return 10;
    case WndKind::ComboList:
    case WndKind::ComboEdit: return 100;  // with the drop-down
    default: return kControlHeight;
    }
}
}  // namespace

DlgLayout::DlgLayout(DlgTemplate& t, int left, int top) : m_t(t), m_left(left), m_top(top), m_x(left), m_y(top) {}

// The reference points into the controls vector and can dangle after the next Add, so use it at
// once, as the .At calls do.
DlgControl& DlgLayout::Add(DlgControl c) {
    m_t.controls.push_back(std::move(c));
    return m_t.controls.back();
}

DlgLayout& DlgLayout::Row(const CString& label, DlgControl ctl) {
    int x = m_x + m_indent;
    // Two units down centres the 8-unit label against a 12-unit control.
    Add(Label(label)).At(x, m_y + 2, labelWidth, kLabelHeight);
    if (ctl.cx == 0) ctl.cx = controlWidth;
    if (ctl.cy == 0) ctl.cy = defaultHeight(ctl.kind);
    ctl.x = x + labelWidth + 4;
    ctl.y = m_y;
    Add(std::move(ctl));
    m_y += rowHeight;
    return *this;
}

DlgLayout& DlgLayout::Row(DlgControl ctl) { return Line({std::move(ctl)}); }

DlgLayout& DlgLayout::Line(std::vector<DlgControl> ctls, int gap) {
    int x = m_x + m_indent;
    int h = 0;
    for (DlgControl& c : ctls) {
        if (c.cx == 0) c.cx = c.kind == WndKind::Static ? labelWidth : controlWidth;
        if (c.cy == 0) c.cy = defaultHeight(c.kind);
        c.x = x;
        c.y = m_y + (c.kind == WndKind::Static ? 2 : 0);
        x += c.cx + gap;
        h = std::max(h, lineHeight(c));
        Add(std::move(c));
    }
    // Tall controls stretch the line: with rowHeight 16, an h of 12 advances by 16 and an h of 30
    // by 34.
    m_y += std::max(rowHeight, h + 4);
    return *this;
}

DlgLayout& DlgLayout::BeginGroup(const CString& caption, int id) {
    // The box is remembered by index because later controls can reallocate the vector. Its size
    // stays 0 by 0 until EndGroup.
    m_groups.push_back(Open{m_t.controls.size(), m_y});
    Add(GroupBox(caption, id)).At(m_x + m_indent, m_y, 0, 0);
    m_indent += DlgLayout::kGroupInset;
    m_y += kGroupTop;
    return *this;
}

DlgLayout& DlgLayout::EndGroup() {
    if (m_groups.empty()) return *this;
    Open g = m_groups.back();
    m_groups.pop_back();
    m_indent -= DlgLayout::kGroupInset;
    DlgControl& box = m_t.controls[g.index];
    // Sets a minimum, so a group without controls still ends up 20 + 6 = 26 wide.
    int right = box.x + 20;
    for (size_t i = g.index + 1; i < m_t.controls.size(); ++i) {
        const DlgControl& c = m_t.controls[i];
        right = std::max(right, c.x + c.cx);
    }
    box.cx = right + DlgLayout::kGroupInset - box.x;
    // A group with one default row, begun at y 7, has its row at 18 and m_y at 34, so the box is
    // 34 + 2 - 7 = 29 high and the next row starts at 40.
    box.cy = m_y + 2 - g.top;
    m_y += 6;
    return *this;
}

DlgLayout& DlgLayout::Grid(const DlgGrid& grid) {
    // With row labels of width 40 and the cursor at x 7, cells start at 7 + 40 + 4 = 51, and
    // 50-wide columns follow at 105, 159 and so on.
    int x0 = m_x + m_indent + (grid.rowLabels.empty() ? 0 : grid.rowLabelWidth + 4);
    if (!grid.columnTitles.empty()) {
        for (int c = 0; c < grid.cols && c < static_cast<int>(grid.columnTitles.size()); ++c)
            Add(Label(grid.columnTitles[static_cast<size_t>(c)]))
                .At(x0 + c * (grid.cellWidth + 4), m_y, grid.cellWidth, kLabelHeight);
        m_y += kLabelHeight + 4;
    }
    for (int r = 0; r < grid.rows; ++r) {
        if (r < static_cast<int>(grid.rowLabels.size()))
            Add(Label(grid.rowLabels[static_cast<size_t>(r)]))
                .At(m_x + m_indent, m_y + 2, grid.rowLabelWidth, kLabelHeight);
        for (int c = 0; c < grid.cols; ++c) {
            // Without a cell function the row keeps its label and its height but gets no controls.
            if (!grid.cell) break;
            DlgControl ctl = grid.cell(r, c);
            ctl.x = x0 + c * (grid.cellWidth + 4);
            ctl.y = m_y;
            if (ctl.cx == 0) ctl.cx = grid.cellWidth;
            // Combos keep room for their drop-down. Others are capped by the cell: at cellHeight
            // 14 an edit gets min(14, 12 + 2) = 14 and a check box min(14, 10 + 2) = 12.
            if (ctl.cy == 0) ctl.cy = ctl.kind == WndKind::ComboList || ctl.kind == WndKind::ComboEdit
                                          ? defaultHeight(ctl.kind)
                                          : std::min(grid.cellHeight, defaultHeight(ctl.kind) + 2);
            Add(std::move(ctl));
        }
        m_y += grid.cellHeight + 2;
    }
    m_y += 2;
    return *this;
}

DlgLayout& DlgLayout::NextColumn(int gap) {
    int right = m_x;
    // Measures every control of the template, including those of earlier columns and any added
    // before this layout.
    for (const DlgControl& c : m_t.controls) right = std::max(right, c.x + c.cx);
    m_x = right + gap;
    m_y = m_top;
    return *this;
}

DlgLayout& DlgLayout::Skip(int du) {
    m_y += du;
    return *this;
}

DlgLayout& DlgLayout::Fit() {
    int right = 0, bottom = 0;
    for (const DlgControl& c : m_t.controls) {
        right = std::max(right, c.x + c.cx);
        bottom = std::max(bottom, c.y + lineHeight(c));
    }
    // If the rightmost control ends at 163, the default margin makes the dialog at least 170 wide;
    // a larger size already set is kept.
    m_t.cx = std::max(m_t.cx, right + margin);
    m_t.cy = std::max(m_t.cy, bottom + margin);
    return *this;
}
