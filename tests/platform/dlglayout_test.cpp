/*
 * Checks the two steps that give a dialog its geometry: DlgLayout works out positions for rows, a
 * group and a grid, and a created CDialog turns template units into pixels and styles into window
 * state. The first test reads only the template's data and creates no window. The second needs the
 * HeadlessTest fixture because it creates the dialog and asks the controls themselves.
 */
#include "fixture.h"

namespace {
// Counts 12 units of the inner control's height, not its cy: a combo box's cy also covers its
// opened list, which may hang below the group.
bool inside(const DlgControl& outer, const DlgControl& c) {
    return c.x >= outer.x && c.y >= outer.y && c.x + c.cx <= outer.x + outer.cx && c.y + 12 <= outer.y + outer.cy;
}
}  // namespace

TEST(DlgLayout, RowsGroupsAndGridPlaceControlsWithoutOverlap) {
    DlgTemplate t;
    t.id = 9500;
    t.caption = "输入";
    DlgGrid grid;
    grid.rows = 2;
    grid.cols = 3;
    grid.columnTitles = {"曲线一", "曲线二", "曲线三"};
    // The id encodes the cell, so the last of the 2 x 3 cells is 2000 + 10 + 2 = 2012, and ids
    // from 2000 up pick out the grid.
    grid.cell = [](int r, int c) { return DropList(2000 + 10 * r + c); };
    DlgLayout(t)
        .BeginGroup("输入")
        .Row("输入类型", DropList(1001, {"K", "E"}))
        .Row("量程下限", EditBox(1002))
        .EndGroup()
        .Grid(grid)
        .Fit();
    const DlgControl* group = nullptr;
    // Points into t.controls, which must not grow while these are in use.
    std::vector<const DlgControl*> cells;
    for (const auto& c : t.controls) {
        if (c.kind == WndKind::Group) group = &c;
        if (c.id >= 2000) cells.push_back(&c);
    }
    ASSERT_NE(group, nullptr);
    for (const auto& c : t.controls) {
        bool rowControl = c.id == 1001 || c.id == 1002;
        EXPECT_TRUE(!rowControl || inside(*group, c)) << c.id;
    }
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0]->id, 2000);
    EXPECT_EQ(cells[5]->id, 2012);
    EXPECT_EQ(cells[1]->y, cells[0]->y);      // same row
    EXPECT_GT(cells[1]->x, cells[0]->x);      // next column to the right
    // Cells come row by row, so with three columns index 3 starts the second row.
    EXPECT_GT(cells[3]->y, cells[0]->y + 11);  // next row below
    EXPECT_GT(cells[0]->y, group->y + group->cy - 1);
    for (const auto& c : t.controls) {
        EXPECT_LE(c.x + c.cx, t.cx);
        EXPECT_LE(c.y, t.cy);
    }
}

using Templates = HeadlessTest;

TEST_F(Templates, DialogUnitsAreTwoPixelsAndStylesApply) {
    DlgTemplate t = TestTemplate();
    t.controls.push_back(EditBox(1070, ES_PASSWORD | WS_DISABLED).At(5, 6, 7, 8));
    t.controls.push_back(PushButton(1071, "隐藏").At(0, 0, 10, 10).Hidden());
    CDialog dlg(t);
    ASSERT_TRUE(dlg.Create());
    CWnd* e = dlg.GetDlgItem(1070);
    CRect r;
    e->GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, while the template counts from the dialog's
    // client corner.
    dlg.ScreenToClient(&r);
    // Left 5 * 2, top 6 * 2, right (5 + 7) * 2, bottom (6 + 8) * 2.
    EXPECT_EQ(r, CRect(10, 12, 24, 28));
    EXPECT_FALSE(e->IsWindowEnabled());
    EXPECT_TRUE(static_cast<CEdit*>(e)->GetStyle() & ES_PASSWORD);
    EXPECT_FALSE(dlg.GetDlgItem(1071)->IsWindowVisible());
    EXPECT_TRUE(dlg.GetDlgItem(kEdit)->IsWindowVisible());
}
