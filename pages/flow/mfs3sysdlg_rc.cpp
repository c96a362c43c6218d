/*
 * Lays out eight fields on the left, a grid of screen lines on the right and the buttons below.
 * The field ids come partly from the LCD system page and partly from the flow system page.
 */
#include "pages/flow/mfs3sysdlg.h"

#include "pages/common/pagefields.h"
#include "pages/flow/screenlines.h"
#include "pages/lcd/lcdsyspage.h"
#include "platform/dlglayout.h"

DlgTemplate CMFs3SysDlg::Template(const CPageFields& f) {
    using L = CLcdSysPage;
    DlgTemplate t;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 60;
    const int rows[] = {L::kAddr, L::kBaud, L::kChanName1, L::kChanName2, L::kChanName3, kAutoPage, kPoPage, kCopy};
    for (int ctrl : rows) l.Row(f.Field(ctrl));
    DlgGrid g;
    g.rows = 4;
    g.cols = 2;
    g.cellWidth = 56;
    g.rowLabelWidth = 36;
    // The screens over the columns, the lines before the rows: what the lines' labels name.
    for (int c = 0; c < g.cols; ++c) g.columnTitles.push_back(f.Item(kScreenLineCtrls[c][0]));
    // Taking the row names from the first screen is enough, since DescribeScreenLines names the
    // lines alike on both.
    for (int r = 0; r < g.rows; ++r) g.rowLabels.push_back(f.Name(kScreenLineCtrls[0][r]));
    // The table is indexed by screen first, so row and column change places: r = 2, c = 1 gives
    // kScreenLineCtrls[1][2], control 1318.
    g.cell = [&f](int r, int c) { return f.Control(kScreenLineCtrls[c][r]); };
    l.NextColumn().BeginGroup("流量显示屏内容").Grid(g).EndGroup().Fit();
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
