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
