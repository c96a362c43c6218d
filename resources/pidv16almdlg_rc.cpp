/*
 * Lays out the alarm page of the loop controller: loop buttons on the left, a grid of four alarms
 * by five settings beside them, and the read and write buttons below. The last step sets the
 * height by hand, because those buttons are added outside any layout.
 */
#include "resources/pagetemplates.h"

#include <algorithm>

#include "pages/controller/looptemplate.h"
#include "platform/dlglayout.h"

DlgTemplate PidV16AlmDlgTemplate() {
    DlgTemplate t;
    t.id = 360;
    t.caption = "控制报警";
    // The loop buttons down the left; the four alarms of the loop shown in rows at their right.
    AddLoopButtons(t, 8);
    // A row is an alarm, a column a setting. A table is used because the fourth row breaks the
    // step of one: 1673 is followed by 1659, not 1674, which is already in the first row.
    static const int kIds[4][5] = {{1667, 1671, 1674, 1677, 1680},
                                   {1668, 1672, 1675, 1678, 1681},
                                   {1669, 1673, 1676, 1679, 1682},
                                   {1670, 1659, 1661, 1662, 1663}};
    DlgGrid g;
    g.rows = 4;
    g.cols = 5;
    g.cellWidth = 56;
    g.cellHeight = 18;
    g.rowLabelWidth = 28;
    g.columnTitles = {"报警功能", "报警类型", "报警触点", "报警值", "报警回差"};
    g.rowLabels = {"报警1", "报警2", "报警3", "报警4"};
    g.cell = [](int r, int c) {
        const int id = kIds[r][c];
        switch (c) {
        case 0: return DropList(id, {"关闭", "开启"});
        case 1:
            return DropList(id, {"偏差内", "偏差外", "下偏差", "上偏差", "输出下限", "输出上限", "曲线停止", "环路断线"});
        // The contact list starts without entries.
        case 2: return DropList(id);
        default: return EditBox(id);
        }
    };
    DlgLayout l(t, 57, 21);
    l.Grid(g).Fit();
    // The buttons must clear both the grid and the loop column, so y is at least 7 + 144 + 4 =
    // 155, and the height then at least 176.
    const int y = std::max(t.cy, 7 + 18 * 8 + 4);
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 40, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 30, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
