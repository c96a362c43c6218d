/*
 * Builds template 345 with the record settings in the left column and the trigger settings,
 * including a start and an end time, in the right. The groups go through DlgLayout, while the read
 * and write buttons are placed by hand below the fitted area.
 */
#include "resources/pagetemplates.h"

#include "platform/dlglayout.h"

namespace {

// Counts from zero, so an item's index equals its value: Numbers(24) gives the hours 0 to 23.
std::vector<CString> Numbers(int count) {
    std::vector<CString> items;
    for (int i = 0; i < count; ++i) items.push_back(CString::Formatted("%d", i));
    return items;
}

// Counts from one, so index i carries number i + 1: "DO%02d" with 18 gives DO01 to DO18. fmt must
// take exactly one int.
std::vector<CString> Numbered(const char* fmt, int count) {
    std::vector<CString> items;
    for (int i = 1; i <= count; ++i) items.push_back(CString::Formatted(fmt, i));
    return items;
}

// Hour, minute and second lists side by side.
DlgLayout& TimeRow(DlgLayout& l, const char* label, int hourId) {
    // Takes three consecutive ids: an hourId of 1572 puts the minutes at 1573 and the seconds at
    // 1574, and the end time follows at 1575.
    return l.Line({Label(label).At(0, 0, l.labelWidth, 8), DropList(hourId, Numbers(24)).At(0, 0, 30, 120),
                   Label("时").At(0, 0, 8, 8), DropList(hourId + 1, Numbers(60)).At(0, 0, 30, 120),
                   Label("分").At(0, 0, 8, 8), DropList(hourId + 2, Numbers(60)).At(0, 0, 30, 120),
                   Label("秒").At(0, 0, 8, 8)},
                  2);
}

}  // namespace

DlgTemplate DlgJlyV16RecTemplate() {
    DlgTemplate t;
    t.id = 345;
    t.caption = "记录组态";
    DlgLayout l(t);
    // Set before the rows are added, since TimeRow reads it for its own label.
    l.labelWidth = 50;
    l.controlWidth = 70;
    l.BeginGroup("记录设置")
        .Row("记录模式", DropList(1570, {"不循环", "循环"}))
        .Row("记录间隔", DropList(1312, {"1s", "2s", "4s", "6s", "15s", "30s", "1分", "2分", "4分"}))
        .Row("记录类型", DropList(1315, {"实时值", "平均值", "最大值", "最小值"}))
        .Row("上电记录", DropList(1316, {"新建文件", "续掉电前"}))
        .Row("触发条件", DropList(1571, {"手动", "上电", "报警", "继电器", "定时"}))
        .EndGroup();
    l.NextColumn(10);
    l.BeginGroup("触发设置")
        .Row("手动触发：", DropList(1307, {"停止", "启动"}))
        .Row("报警触发：", DropCombo(1578, Numbered("通道%d", 60)))
        .Row("报警类型", DropList(1308, {"下下限", "下限", "上限", "上上限"}))
        .Row("继电器触发：", DropList(1310, Numbered("DO%02d", 18)));
    TimeRow(l, "起始时间", 1572);
    TimeRow(l, "结束时间", 1575);
    l.EndGroup();
    l.Fit();
    // Read after Fit, because the buttons go directly below the fitted height. Being 50 wide, they
    // lie evenly about the centre with a gap of 40.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    // Adds the button height and a margin of 7; without this the buttons would lie beyond the
    // template's lower edge.
    t.cy = y + 14 + 7;
    return t;
}
