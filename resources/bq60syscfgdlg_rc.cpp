/*
 * Builds template 415 from one layout: plain rows, the shared link rows, a grid choosing the
 * content of two screens of five lines, and the report list.
 */
#include "pages/controller/bqlists.h"
#include "resources/bqrows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ60SysCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 415;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.Row("冷补零点", EditBox(1300)).Row("记录间隔", DropList(1312, kBqRecordIntervalList.Items()));
    BqLinkRows(l);
    // Indexed by screen, then line. The ids are not consecutive: 1312 belongs to the record
    // interval list, and the fifth lines use 1322 and 1323.
    static const int kRowIds[2][5] = {{1311, 1313, 1314, 1315, 1322}, {1316, 1317, 1318, 1319, 1323}};
    DlgGrid g;
    g.rows = 2;
    g.cols = 5;
    g.cellWidth = 44;
    g.rowLabelWidth = 20;
    g.columnTitles = {"第一行", "第二行", "第三行", "第四行", "第五行"};
    g.rowLabels = {"屏1", "屏2"};
    // kRowIds is static, so the callback needs no capture and stays valid after this function
    // returns.
    g.cell = [](int r, int c) { return DropList(kRowIds[r][c], kBq60ScreenRowList.Items()); };
    l.BeginGroup("流量显示屏内容").Grid(g).EndGroup();
    l.Row("报表统计", DropList(1321, kBq60ReportList.Items())).Fit();
    LedReadWriteButtons(t);
    return t;
}
