/*
 * Lays out the system page's dialog; labels, lists and controls are fetched by control id from the
 * described fields, so a control placed here needs its field in DescribeExchange.
 */
#include "pages/controller/bq60syscfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

DlgTemplate BQ60SysCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.Row(f.Field(kColdZeroEdit)).Row(f.Field(kRecordIntervalId));
    BqLinkRows(l, f);
    DlgGrid g;
    g.rows = 2;
    g.cols = 5;
    g.cellWidth = 44;
    g.rowLabelWidth = 20;
    // The lines over the columns, the screens before the rows: what the lines' labels name.
    for (int c = 0; c < g.cols; ++c) g.columnTitles.push_back(f.Name(kScreenLineIds[0][c]));
    for (int r = 0; r < g.rows; ++r) g.rowLabels.push_back(f.Item(kScreenLineIds[r][0]));
    g.cell = [&f](int r, int c) { return f.Control(kScreenLineIds[r][c]); };
    l.BeginGroup("流量显示屏内容").Grid(g).EndGroup();
    l.Row(f.Field(kReportId)).Fit();
    LedReadWriteButtons(t);
    return t;
}
