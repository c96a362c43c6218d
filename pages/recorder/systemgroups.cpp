/*
 * Holds the template groups that several recorder system pages share. BeginPrintGroup leaves its
 * group open for further rows, and SerialSystemColumns closes it at once before adding the input
 * and serial groups.
 */
#include "pages/recorder/systemgroups.h"

#include "pages/common/pagefields.h"

DlgLayout& BeginPrintGroup(DlgLayout& l, const CPageFields& f, const CPrintGroupIds& ids) {
    return l.BeginGroup("显示与打印")
        .Row(f.Field(ids.language))
        .Row(f.Field(ids.machineName))
        .Row(f.Field(ids.typeInt))
        .Line({Label(f.Label(ids.startHour)).At(0, 0, l.labelWidth, 8), f.Control(ids.startHour).At(0, 0, 30, 120),
               Label("时").At(0, 0, 8, 8), f.Control(ids.startMinute).At(0, 0, 30, 120), Label("分").At(0, 0, 8, 8)},
              2)
        .Row(f.Field(ids.almType));
}

DlgLayout SerialSystemColumns(DlgTemplate& t, const CPageFields& f, const CPrintGroupIds& print, int coldAdj,
                              int burnMode, std::initializer_list<int> serial) {
    t.caption = "系统组态";
    // The layout writes into t, so t must outlive the layout returned. Fit is not called here, as
    // the caller still adds to the second column.
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    BeginPrintGroup(l, f, print).EndGroup();
    l.BeginGroup("输入").Row(f.Field(coldAdj)).Row(f.Field(burnMode)).EndGroup();
    l.NextColumn(10);
    // The page sets the baud entries for the model it shows.
    l.BeginGroup("串行通讯");
    // Rows appear in the order of the ids passed.
    for (int id : serial) l.Row(f.Field(id));
    l.EndGroup();
    return l;
}
