/*
 * Builds a display page's dialog template as plain data. Template places a row of general settings
 * at the top, lets AddGroupFrames add one frame per curve group, and uses the height it returns to
 * put the two buttons below the last frame. Captions and most lists come from the page's fields,
 * looked up by control id, so an id must match its field.
 */
#include "pages/recorder/dlgjlyv16dis.h"

#include "pages/common/pagefields.h"

namespace {

constexpr int kFrameX = 5;
constexpr int kFrameWidth = 360;
constexpr int kFramePitch = 64;
constexpr int kRowPitch = 13;
constexpr int kDropHeight = 100;
constexpr int kRowLabelX = 52;
constexpr int kColumnX = 76;
constexpr int kColumnPitch = 48;
constexpr int kCellWidth = 46;

// Left edge of curve m's column: m = 2 gives 76 + 48 * 2 = 172. A cell is 2 units narrower than
// the pitch, which keeps neighbours apart.
int ColumnX(int m) { return kColumnX + kColumnPitch * m; }

std::vector<CString> ChannelItems(int count) {
    // The entry for none comes first, so a list index equals the channel number: index 3 is
    // channel 3, and count = 60 gives 61 entries.
    std::vector<CString> items = {"无"};
    for (int n = 1; n <= count; ++n) items.push_back(CString::Formatted("通道%d", n));
    return items;
}

}  // namespace

int CDlgJlyV16Dis::AddGroupFrames(DlgTemplate& t, const CPageFields& f, int top) {
    // The rows titled with their fields' name: their label without group and curve.
    const int rowIds[3] = {kCurveChanId, kCurveOnOffId, kCurveColorId};
    int y = top;
    // y ends one pitch below the last frame's top, and the caller places its buttons from that
    // value.
    for (int g = 0; g < kGroups; ++g, y += kFramePitch) {
        t.controls.push_back(GroupBox(f.Item(kGroupOnOffId + g)).At(kFrameX, y, kFrameWidth, kFramePitch - 4));
        const int titleY = y + 10;
        const int rowY = y + 20;
        t.controls.push_back(Label(f.Name(kGroupOnOffId + g)).At(11, rowY + 2, 30, 8));
        t.controls.push_back(f.Control(kGroupOnOffId + g).At(11, rowY + kRowPitch, 36, 60));
        for (int k = 0; k < 3; ++k)
            t.controls.push_back(Label(f.Name(rowIds[k] + 10 * g)).At(kRowLabelX, rowY + kRowPitch * k + 2, 22, 8));
        for (int m = 0; m < kCurves; ++m) {
            const int x = ColumnX(m);
            // Each group takes ten consecutive ids per row: g = 1, m = 2 gives the base id plus
            // 12. An eleventh curve would collide with the next group's ids.
            const int id = 10 * g + m;
            t.controls.push_back(Label(kCurveNames[m]).At(x, titleY, kCellWidth, 8));
            // The channels of the largest recorder; the page sets those of the model shown.
            t.controls.push_back(DropList(kCurveChanId + id, ChannelItems(60)).At(x, rowY, kCellWidth, kDropHeight));
            t.controls.push_back(f.Control(kCurveOnOffId + id).At(x, rowY + kRowPitch, kCellWidth, 60));
            t.controls.push_back(f.Control(kCurveColorId + id).At(x, rowY + 2 * kRowPitch, kCellWidth, 80));
        }
    }
    return y;
}

DlgTemplate CDlgJlyV16Dis::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "显示组态1";
    t.cx = 370;
    t.cy = 393;
    t.controls.push_back(Label(f.Label(kLedOffTypeId)).At(7, 9, 44, 8));
    t.controls.push_back(f.Control(kLedOffTypeId).At(53, 7, 50, 80));
    t.controls.push_back(Label(f.Label(kLoopTimeId)).At(109, 9, 30, 8));
    t.controls.push_back(f.Control(kLoopTimeId).At(141, 7, 36, 70));
    t.controls.push_back(Label(f.Label(kPowerOnDispId)).At(183, 9, 30, 8));
    t.controls.push_back(f.Control(kPowerOnDispId).At(215, 7, 52, 110));
    // The touch sound is a field only of the types that exchange it.
    t.controls.push_back(Label("触摸声音", kTouchBeepLabelId).At(273, 9, 30, 8));
    t.controls.push_back(DropList(kTouchBeepId, kYesNoList.Items()).At(305, 7, 32, 50));
    const int y = AddGroupFrames(t, f, 25) + 2;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(kWriteId, "写入").At(t.cx / 2 + 20, y, 50, 14));
    return t;
}
