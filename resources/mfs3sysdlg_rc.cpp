/*
 * Lays out the system page with address, channel names and switches on the left, and on the right
 * a grid that chooses what each line of two display screens shows. The buttons are placed last,
 * below the fitted columns.
 */
#include "pages/flow/mfs3sysdlg.h"
#include "pages/flow/screenlines.h"
#include "platform/dlglayout.h"
#include "resources/pagetemplates.h"

DlgTemplate MFs3SysDlgTemplate() {
    using P = CMFs3SysDlg;
    DlgTemplate t;
    t.id = P::IDD;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 48;
    l.controlWidth = 60;
    // The channel name ids don't follow the channel order: channel 2 uses 1310 and channel 3 uses
    // 1309.
    l.Row("设备地址", EditBox(1302))
        .Row("波特率", DropList(1303, P::BaudList().Items()))
        .Row("通道1名称", DropList(1308, P::ChannelNameItems(1)))
        .Row("通道2名称", DropList(1310, P::ChannelNameItems(2)))
        .Row("通道3名称", DropList(1309, P::ChannelNameItems(3)))
        .Row("自动翻屏", DropList(1307, P::OffOnList().Items()))
        .Row("掉电时间", DropList(1320, P::OffOnList().Items()))
        .Row("报表显示", DropList(1321, P::OffOnList().Items()));
    DlgGrid g;
    g.rows = 4;
    g.cols = 2;
    g.cellWidth = 56;
    g.rowLabelWidth = 36;
    g.columnTitles = {"屏1", "屏2"};
    g.rowLabels = {"第一行", "第二行", "第三行", "第四行"};
    // The grid asks by row and column, but the id table is indexed by screen first. Row 2, column
    // 1 is kScreenLineCtrls[1][2], the third line of "屏2".
    g.cell = [](int r, int c) {
        return DropList(kScreenLineCtrls[c][r], P::ScreenLineList().Items());
    };
    l.NextColumn().BeginGroup("流量显示屏内容").Grid(g).EndGroup().Fit();
    DlgLayout(t, 7, t.cy)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
