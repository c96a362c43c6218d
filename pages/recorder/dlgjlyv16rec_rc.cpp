#include "pages/recorder/dlgjlyv16rec.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

namespace {

std::vector<CString> Numbered(const char* fmt, int count) {
    std::vector<CString> items;
    for (int i = 1; i <= count; ++i) items.push_back(CString::Formatted(fmt, i));
    return items;
}

// Hour, minute and second lists side by side.
DlgLayout& TimeRow(DlgLayout& l, const CPageFields& f, int hourId) {
    return l.Line({Label(f.Label(hourId)).At(0, 0, l.labelWidth, 8), f.Control(hourId).At(0, 0, 30, 120),
                   Label("时").At(0, 0, 8, 8), f.Control(hourId + 1).At(0, 0, 30, 120),
                   Label("分").At(0, 0, 8, 8), f.Control(hourId + 2).At(0, 0, 30, 120),
                   Label("秒").At(0, 0, 8, 8)},
                  2);
}

}  // namespace

// The trigger rows' labels end in "：" where the fields' do not; the alarm channel is no field
// of the block (its text stands beside the number that travels).
DlgTemplate CDlgJlyV16Rec::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "记录组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 70;
    l.BeginGroup("记录设置")
        .Row(f.Field(kRecMode))
        .Row(f.Field(kRecInt))
        .Row(f.Field(kRecData))
        .Row(f.Field(kPowerOnRec))
        .Row(f.Field(kRecCond))
        .EndGroup();
    l.NextColumn(10);
    l.BeginGroup("触发设置")
        .Row(f.Label(kRecMan) + "：", f.Control(kRecMan))
        .Row("报警触发：", DropCombo(kAlmChan, Numbered("通道%d", 60)))
        .Row(f.Field(kAlmNum))
        .Row(f.Label(kRelay) + "：", DropList(kRelay, Numbered("DO%02d", 18)));
    TimeRow(l, f, kStartHour);
    TimeRow(l, f, kEndHour);
    l.EndGroup();
    l.Fit();
    AddReadWriteButtons(t, 40);
    return t;
}
