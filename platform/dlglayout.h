// Automatic placement of template controls, in dialog units: rows of a label
// and a control, group boxes around rows, grids of cells whose controls (and
// ids) a function gives, and columns side by side. Fit() sizes the dialog.
//
//   DlgTemplate t;
//   t.id = 300;
//   t.caption = "输入";
//   DlgGrid g;
//   g.rows = 4;
//   g.cols = 2;
//   g.cell = [](int r, int c) { return EditBox(2000 + 10 * r + c); };
//   DlgLayout(t).BeginGroup("输入")
//       .Row("输入类型", DropList(1001, {"K", "E"}))
//       .Row("量程下限", EditBox(1002))
//       .EndGroup()
//       .Grid(g)
//       .Fit();
#pragma once

#include <functional>
#include <vector>

#include "platform/dlgtemplate.h"

// A label and the control it names, as a row takes them.
struct DlgField {
    CString label;
    DlgControl control;

    DlgField& At(int px, int py, int w, int h) {
        control.At(px, py, w, h);
        return *this;
    }
    DlgField& Style(DWORD s) {
        control.Style(s);
        return *this;
    }
};

struct DlgGrid {
    int rows = 1;
    int cols = 1;
    int cellWidth = 50;
    int cellHeight = 14;
    std::vector<CString> columnTitles;  // a line of titles above the cells when given
    std::vector<CString> rowLabels;     // a label before each row when given
    int rowLabelWidth = 40;
    std::function<DlgControl(int row, int col)> cell;
};

class DlgLayout {
public:
    explicit DlgLayout(DlgTemplate& t, int left = 7, int top = 7);

    int labelWidth = 60;    // width of row labels
    int controlWidth = 80;  // width of row controls that give none
    int rowHeight = 16;     // distance between rows
    int margin = 7;
    // How far a group's rows sit right of the rows outside it.
    static constexpr int kGroupInset = 6;

    // A label and a control on one line (the control keeps its own cx/cy when it has them).
    DlgLayout& Row(const CString& label, DlgControl ctl);
    DlgLayout& Row(const DlgField& field) { return Row(field.label, field.control); }
    // A control alone on its line.
    DlgLayout& Row(DlgControl ctl);
    // Controls side by side on one line.
    DlgLayout& Line(std::vector<DlgControl> ctls, int gap = 4);
    DlgLayout& BeginGroup(const CString& caption, int id = IDC_STATIC);
    DlgLayout& EndGroup();
    DlgLayout& Grid(const DlgGrid& grid);
    // Starts a new column right of everything placed so far, at the top.
    DlgLayout& NextColumn(int gap = 10);
    DlgLayout& Skip(int du);
    // Sets the template size to hold every control plus the margin (only grows it).
    DlgLayout& Fit();

private:
    DlgControl& Add(DlgControl c);
    struct Open {
        size_t index;
        int top;
    };
    DlgTemplate& m_t;
    int m_left;
    int m_top;
    int m_x;
    int m_y;
    int m_indent = 0;
    std::vector<Open> m_groups;
};
