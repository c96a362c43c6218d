#include "pages/recorder/jlyv32chanpage.h"

#include "pages/common/pagefields.h"
#include "pages/recorder/alarmlevels.h"

namespace {

constexpr int kLeft = 7;
constexpr int kLabelWidth = 60;
constexpr int kColumnX = kLeft + kLabelWidth + 2;
constexpr int kColumnPitch = 47;
constexpr int kCellWidth = 45;
constexpr int kRowPitch = 12;
constexpr int kCellHeight = 11;
constexpr int kDropHeight = 120;

int ColumnX(int c) { return kColumnX + kColumnPitch * c; }

}  // namespace

DlgTemplate CJlyV32ChanPage::GridTemplate(const CPageFields& f, const Grid& grid) {
    DlgTemplate t;
    t.caption = grid.caption;
    int y = 7;
    for (int c = 0; c < grid.chans; ++c) {
        const int id = grid.titleId == IDC_STATIC ? IDC_STATIC : grid.titleId + c;
        t.controls.push_back(Label(CString::Formatted("通道%02d", c + 1), id).At(ColumnX(c), y, kCellWidth, 8));
    }
    y += 11;
    auto row = [&](const char* label, auto make) {
        t.controls.push_back(Label(label).At(kLeft, y + 2, kLabelWidth, 8));
        for (int c = 0; c < grid.chans; ++c) {
            DlgControl ctl = make(grid.ids(c));
            const bool combo = ctl.kind == WndKind::ComboList || ctl.kind == WndKind::ComboEdit;
            t.controls.push_back(ctl.At(ColumnX(c), y, kCellWidth, combo ? kDropHeight : kCellHeight));
        }
        y += kRowPitch;
    };
    // The control of a channel's field.
    auto field = [&f](int CV32ChanIds::*ctrl) {
        return [&f, ctrl](const CV32ChanIds& id) { return f.Control(id.*ctrl); };
    };
    row("位号", field(&CV32ChanIds::tag));
    row("信号类型", field(&CV32ChanIds::stype));
    row("单位", [&f](const CV32ChanIds& id) { return DropCombo(id.unit, f.Entries(id.unit)); });
    row("小数点", field(&CV32ChanIds::point));
    row("测量量程下限", field(&CV32ChanIds::low));
    row("测量量程上限", field(&CV32ChanIds::range));
    row("滤波系数", field(&CV32ChanIds::filter));
    // The cut-off edit leaves room for its percent sign.
    t.controls.push_back(Label("小信号切除").At(kLeft, y + 2, kLabelWidth, 8));
    for (int c = 0; c < grid.chans; ++c) {
        t.controls.push_back(f.Control(grid.ids(c).cutOff).At(ColumnX(c), y, kCellWidth - 9, kCellHeight));
        t.controls.push_back(Label("％").At(ColumnX(c) + kCellWidth - 8, y + 2, 8, 8));
    }
    y += kRowPitch;
    row("累积功能", [&f](const CV32ChanIds& id) { return f.Control(id.sum).Style(WS_DISABLED); });
    row("输入迁移零点", field(&CV32ChanIds::shiftZero));
    row("输入迁移比例", field(&CV32ChanIds::shiftRatio));

    y += 3;
    const int groupTop = y;
    y += 10;
    for (int k = 0; k < kLevels; ++k) {
        const char* const* name = kAlarmLevelFieldNames[k];  // function, contact, value, dead band
        row(name[0], [&f, k](const CV32ChanIds& id) { return f.Control(id.almFunc[k]); });
        row(name[2], [&f, k](const CV32ChanIds& id) { return f.Control(id.almValue[k]); });
        row(name[3], [&f, k](const CV32ChanIds& id) { return f.Control(id.almDBand[k]); });
        row(name[1], [&f, k](const CV32ChanIds& id) { return f.Control(id.almNumber[k]); });
    }
    const int width = ColumnX(grid.chans - 1) + kCellWidth + 3 - (kLeft - 3);
    t.controls.insert(t.controls.begin(), GroupBox("报警参数").At(kLeft - 3, groupTop, width, y - groupTop + 2));

    y += 6;
    const int buttonsX = ColumnX(0) + 20;
    t.controls.push_back(PushButton(1087, "读取").At(buttonsX, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(buttonsX + 70, y, 50, 14));
    if (grid.copyPaste) {
        t.controls.push_back(PushButton(1033, "拷贝").At(buttonsX + 140, y, 50, 14));
        t.controls.push_back(PushButton(1495, "粘帖").At(buttonsX + 210, y, 50, 14));
    }
    t.cx = ColumnX(grid.chans - 1) + kCellWidth + kLeft;
    t.cy = y + 14 + 7;
    return t;
}
