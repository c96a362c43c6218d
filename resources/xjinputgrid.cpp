/*
 * Builds the channel input grid from two tables of rows, each pairing a label with a function that
 * makes the control for a column. One local helper turns either table into a grid: the channel
 * rows with headings, then, if asked for, the alarm rows in a group. Control ids are calculated
 * from the column, so the table entries and the id rule must be changed together.
 */
#include "resources/xjinputgrid.h"

#include <functional>

#include "pages/led/xjlists.h"

namespace {

// Control of column k (0-based): the first column's id, else the rule of the later columns.
int GridId(int k, int first, int row) { return k == 0 ? first : 1196 + row + 13 * (k - 1); }

// The cell function gets the column counted from 0, not the channel number shown in the heading.
struct Row {
    const char* label;
    std::function<DlgControl(int k)> cell;
};

}  // namespace

DlgTemplate XjInputGridTemplate(const XjInputGridLayout& layout) {
    const std::vector<CString> signals = layout.signals;
    // The last argument of GridId is the row's place, 0 to 12, in a block of 13 ids per later
    // column. The signal list is thus 1190, 1196, 1209 for columns 0, 1, 2. With eight columns the
    // blocks end at 1286, just before the averaging edits at 1287 to 1294; a ninth column would
    // collide with them.
    const std::vector<Row> rows = {
        {"通道开关", [](int k) { return DropList(1099 + k, kXjSwitchList.Items()); }},
        {"信号类型", [signals](int k) { return DropList(GridId(k, 1190, 0), signals); }},
        {"小数点", [](int k) { return DropList(GridId(k, 1191, 1), kDecimalPointList.Items()); }},
        {"单位", [](int k) { return DropList(GridId(k, 1183, 2), kLedUnitList.Items()); }},
        {"闪烁报警", [](int k) { return DropList(GridId(k, 1184, 3), kYesNoList.Items()); }},
        {"滤波系数", [](int k) { return EditBox(GridId(k, 1185, 4)); }},
        {"断线显示值", [](int k) { return DropList(GridId(k, 1186, 5), kBreakDisplayList.Items()); }},
        {"输入迁移零点", [](int k) { return EditBox(GridId(k, 1192, 6)); }},
        {"输入迁移比例", [](int k) { return EditBox(GridId(k, 1193, 7)); }},
        {"闪烁报警下限", [](int k) { return EditBox(GridId(k, 1187, 8)); }},
        {"闪烁报警上限", [](int k) { return EditBox(GridId(k, 1188, 9)); }},
        {"测量量程下限", [](int k) { return EditBox(GridId(k, 1194, 10)); }},
        {"测量量程上限", [](int k) { return EditBox(GridId(k, 1195, 11)); }},
        {"变送平均系数", [](int k) { return EditBox(1287 + k); }},
        {"小信号切除", [](int k) { return EditBox(GridId(k, 1189, 12)); }},
    };
    // Each channel owns six consecutive ids from 1295: column 0 ends at 1300, column 1 starts at
    // 1301, and the eighth column ends at 1342.
    const std::vector<Row> alarmRows = {
        {"第1报警类型", [](int k) { return DropList(1295 + 6 * k, kXjAlarmTypeList.Items()); }},
        {"第2报警类型", [](int k) { return DropList(1296 + 6 * k, kXjAlarmTypeList.Items()); }},
        {"第1报警值", [](int k) { return EditBox(1297 + 6 * k); }},
        {"第2报警值", [](int k) { return EditBox(1298 + 6 * k); }},
        {"第1报警回差", [](int k) { return EditBox(1299 + 6 * k); }},
        {"第2报警回差", [](int k) { return EditBox(1300 + 6 * k); }},
    };

    DlgTemplate t;
    t.id = layout.id;
    t.caption = layout.caption;
    DlgLayout l(t);
    // The alarm rows sit in a group: their labels are narrower by its inset, so that their
    // columns stand under the channel columns.
    auto grid = [&layout](const std::vector<Row>& r, bool titles, int inset) {
        DlgGrid g;
        g.cols = layout.columns;
        g.rows = static_cast<int>(r.size());
        g.cellWidth = 44;
        g.cellHeight = 12;
        g.rowLabelWidth = 52 - inset;
        // Headings count from firstChannel, so a page that starts at 9 shows "通道9" over column 0,
        // while the ids still count from 0. The alarm grid passes false, as it stands under the
        // same columns.
        if (titles)
            for (int k = 0; k < layout.columns; ++k)
                g.columnTitles.push_back(CString::Formatted("通道%d", layout.firstChannel + k));
        for (const Row& row : r) g.rowLabels.push_back(row.label);
        // Holds the row table by reference, so the table must outlive the grid's use; both tables
        // live until the function returns.
        g.cell = [&r](int row, int k) { return r[static_cast<size_t>(row)].cell(k); };
        return g;
    };
    l.Grid(grid(rows, true, 0));
    // "％" beside the last cut-off edit.
    const int lastCutoff = GridId(layout.columns - 1, 1189, 12);
    // The search works only after the grid has added its controls. With eight columns it looks for
    // id 1286, with a single column for 1189.
    for (const DlgControl& c : t.controls)
        if (c.id == lastCutoff) {
            // Adding a control can move the vector's storage and leave c and the loop's iterators
            // dangling, so the loop must end right after it.
            t.controls.push_back(Label("％").At(c.x + c.cx + 2, c.y + 2, 10, 8));
            break;
        }
    // The inset passed here is taken off the 52 units of label width, making up for the group's
    // indentation.
    if (layout.alarms) l.BeginGroup("统一报警分别设定报警值").Grid(grid(alarmRows, false, DlgLayout::kGroupInset)).EndGroup();
    // Placed after the optional group, so the buttons follow whichever grid came last.
    l.Skip(4)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
