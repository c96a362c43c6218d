/*
 * Builds the template of a display-configuration page from computed coordinates instead of a
 * flowing layout. A running y moves down through the setting lists, one frame per shown group, the
 * page buttons, a note on channel codes and the transfer buttons, and its last value sets the
 * height. The setting and group controls come from f; the channel combos and the buttons are made
 * here.
 */
#include "pages/recorder/jlyxb00ndisdlg.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

namespace {

constexpr int kLeft = 7;
constexpr int kCodeWidth = 40;
constexpr int kCodePitch = 44;

}  // namespace

DlgTemplate CJlyXB00NDisDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "显示组态";
    // Screen settings: two lines of label and list.
    const int settings[] = {kCurveGridId, kCurveWidthId, kBarDirId, kTouchBeepId, kLedOffId, kGroupTimeId, kPiconPowerId};
    int k = 0;
    for (int id : settings) {
        // Four settings share a line: k = 5 lands at x = 7 + 110 = 117 and y = 7 + 16 = 23.
        const int x = kLeft + (k % 4) * 110;
        const int y = 7 + (k / 4) * 16;
        t.controls.push_back(Label(f.Label(id)).At(x, y + 2, 36, 8));
        t.controls.push_back(f.Control(id).At(x + 38, y, 64, 120));
        ++k;
    }
    // The 2 is the number of setting lines, so a ninth setting would need it raised to keep clear
    // of the first frame.
    int y = 7 + 2 * 16 + 4;
    for (int i = 0; i < kShown; ++i) {
        const int top = y;
        t.controls.push_back(GroupBox(CString::Formatted("组合%d", i + 1), FrameId(i))
                                 .At(kLeft - 3, top, 5 * kCodePitch + 150, 50));
        const int x = kLeft + 2;
        // The group's controls show the fields of the group shown.
        t.controls.push_back(Label(f.Name(EnableId(i))).At(x, top + 12, 20, 8));
        t.controls.push_back(f.Control(EnableId(i)).At(x + 22, top + 10, 30, 60));
        t.controls.push_back(Label(f.Name(NameId(i))).At(x, top + 28, 26, 8));
        t.controls.push_back(f.Control(NameId(i)).At(x + 28, top + 26, 60, 11));
        t.controls.push_back(f.Control(CountId(i)).At(x + 58, top + 10, 40, 120));
        // The page fills the channel codes; one may be typed too.
        for (int j = 0; j < kSlots; ++j)
            t.controls.push_back(DropCombo(ChanId(i, j))
                                     .At(x + 100 + (j % 5) * kCodePitch, top + 10 + (j / 5) * 16, kCodeWidth, 120));
        // A frame is 50 high, which leaves a gap of 4.
        y = top + 54;
    }
    for (int p = 0; p < kPages; ++p)
        t.controls.push_back(PushButton(PageButtonId(p), CString::Formatted("组合%d~%d", 5 * p + 1, 5 * p + 5))
                                 .At(kLeft + (p % 5) * 62, y + (p / 5) * 17, 58, 14));
    // Two button rows are reserved; more than ten pages would run into the note.
    y += 2 * 17 + 2;
    t.controls.push_back(
        Label("通道编号：模拟通道0001~0032；数字通道0101~0112；自定义通道H001~H100", kNoteId)
            .At(kLeft, y, 300, 8));
    y += 12;
    const struct {
        int id;
        const char* text;
    } buttons[] = {{kReadAllId, "全部读取"}, {kWriteAllId, "全部写入"}, {kReadGroupId, "单组读取"},
                   {kWriteGroupId, "单组写入"}};
    int x = kLeft;
    for (const auto& b : buttons) {
        t.controls.push_back(PushButton(b.id, b.text).At(x, y, 50, 14));
        x += 56;
    }
    t.cx = kLeft - 3 + 5 * kCodePitch + 150 + kLeft;
    // The four setting columns need 447 units and the frames 381, so the settings decide the width
    // as long as the frames stay narrower.
    if (t.cx < 4 * 110 + kLeft) t.cx = 4 * 110 + kLeft;
    t.cy = y + 14 + 7;
    return t;
}
