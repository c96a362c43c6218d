// Message boxes as real modal windows: the buttons of their type, Enter and
// Esc, and timers that keep firing while one is open, also to a hidden window;
// to the window manager a fixed-size dialog with no minimise or maximise. A text
// longer than the screen is high scrolls above the buttons, on a laptop's screen
// too (the rules as a table, and a real box there).
#include <FL/Fl_Button.H>
#include <FL/Fl_Scrollbar.H>

#include "fltk_fixture.h"
#include "platform/fltk/messagebox.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/screenfit.h"
#include "tests/support/gui/laptopscreen.h"
#include "tests/support/gui/screentest.h"
#include "xprops.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/fl_draw.H>
#include <X11/keysym.h>

namespace {

enum class Act { Press, Enter, Esc };

struct BoxCase {
    const char* name;
    UINT type;
    std::vector<const char*> labels;  // GBK
    Act act;
    int button;  // for Press
    int result;
};

// Names the case in test output.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> ButtonLabels(Fl_Window* box) {
    std::vector<std::string> out;
    for (int i = 0; i < box->children(); ++i)
        if (auto* b = dynamic_cast<Fl_Button*>(box->child(i))) out.push_back(b->label() ? b->label() : "");
    return out;
}

class Boxes : public FltkTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Boxes, AnswerWithTheButtonChosen) {
    const BoxCase& c = GetParam();
    std::vector<std::string> labels;
    std::string caption, text;
    RunLater([&] {
        Fl_Window* box = ModalWindow();
        ASSERT_NE(box, nullptr);
        labels = ButtonLabels(box);
        caption = box->label() ? box->label() : "";
        text = BoxText(box);
        if (c.act == Act::Press) PressBoxButton(box, c.button);
        if (c.act == Act::Enter) SendKey(box, FL_Enter);
        if (c.act == Act::Esc) SendKey(box, FL_Escape);
        // A box that ignores Esc is answered with its first button.
        RunLater([] {
            if (Fl_Window* b = ModalWindow()) PressBoxButton(b, 0);
        });
    });
    EXPECT_EQ(AfxMessageBox("参数已保存。", c.type), c.result);
    std::vector<std::string> expected;
    for (const char* l : c.labels) expected.push_back(Utf8(l));
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(caption, "Tesmora");
    EXPECT_EQ(text, Utf8("参数已保存。"));
    fltkui::PumpEvents();
}

TEST_F(FltkTest, BoxIsAFixedSizeDialogWithoutMinimiseOrMaximise) {
    std::vector<long> type, mwm;
    bool fixed = false;
    RunLater([&] {
        Fl_Window* box = ModalWindow();
        ASSERT_NE(box, nullptr);
        type = WindowProperty(box, "_NET_WM_WINDOW_TYPE");
        mwm = WindowProperty(box, "_MOTIF_WM_HINTS");
        fixed = FixedSize(box);
        PressBoxButton(box, 0);
    });
    AfxMessageBox("参数已保存。", MB_OK);
    EXPECT_EQ(type, std::vector<long>{AtomOf("_NET_WM_WINDOW_TYPE_DIALOG")});
    ASSERT_EQ(mwm.size(), 5u);
    // Functions and decorations given, "all" in neither, no minimise (8, 32) or maximise (16, 64).
    EXPECT_EQ(mwm[0] & 3, 3);
    EXPECT_EQ(mwm[1] & (1 | 8 | 16), 0);
    EXPECT_EQ(mwm[2] & (1 | 32 | 64), 0);
    EXPECT_TRUE(fixed);
    fltkui::PumpEvents();
}

INSTANTIATE_TEST_SUITE_P(
    Types, Boxes,
    ::testing::Values(
        BoxCase{"OkPressed", MB_OK | MB_ICONINFORMATION, {"确定"}, Act::Press, 0, IDOK},
        BoxCase{"OkByEsc", MB_OK, {"确定"}, Act::Esc, 0, IDOK},
        BoxCase{"CancelPressed", MB_OKCANCEL | MB_ICONQUESTION, {"确定", "取消"}, Act::Press, 1, IDCANCEL},
        BoxCase{"CancelByEsc", MB_OKCANCEL, {"确定", "取消"}, Act::Esc, 0, IDCANCEL},
        BoxCase{"EnterPressesFirst", MB_YESNO, {"是(&Y)", "否(&N)"}, Act::Enter, 0, IDYES},
        BoxCase{"EnterPressesDefault", MB_YESNO | MB_DEFBUTTON2, {"是(&Y)", "否(&N)"}, Act::Enter, 0, IDNO},
        // Yes/No has no way out but its buttons: Esc does nothing, the first button then answers.
        BoxCase{"YesNoIgnoresEsc", MB_YESNO | MB_DEFBUTTON2, {"是(&Y)", "否(&N)"}, Act::Esc, 0, IDYES},
        BoxCase{"NoOfThree", MB_YESNOCANCEL | MB_ICONEXCLAMATION, {"是(&Y)", "否(&N)", "取消"}, Act::Press, 1, IDNO},
        BoxCase{"RetryOfThree", MB_ABORTRETRYIGNORE | MB_ICONERROR, {"中止(&A)", "重试(&R)", "忽略(&I)"}, Act::Press, 1,
                IDRETRY},
        BoxCase{"RetryCancel", MB_RETRYCANCEL, {"重试(&R)", "取消"}, Act::Press, 0, IDRETRY}),
    [](const auto& info) { return std::string(info.param.name); });

// A hidden window whose timer answers the open message box after three ticks.
class TickWindow : public CDialog {
public:
    TickWindow() : CDialog(Template()) {}
    int ticks = 0;

protected:
    void OnTimer(UINT_PTR id) {
        if (id != 7) return;
        if (++ticks == 3) PressBoxButton(ModalWindow(), 1);
    }
    DECLARE_MESSAGE_MAP()

private:
    static DlgTemplate Template() { return DlgTemplate{.id = 9401, .caption = "计时", .cx = 60, .cy = 30, .controls = {}}; }
};

BEGIN_MESSAGE_MAP(TickWindow, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(FltkTest, TimersFireToAHiddenWindowWhileAMessageBoxIsOpen) {
    TickWindow owner;
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_HIDE);
    owner.SetTimer(7, 5);
    // Should the timers stop, the box is closed from outside after a while, and the test fails instead of hanging.
    static bool forced;
    forced = false;
    auto rescue = [](void*) {
        forced = true;
        if (Fl_Window* b = ModalWindow()) PressBoxButton(b, 0);
    };
    Fl::add_timeout(20.0, rescue);
    int answer = owner.MessageBox("等待仪表应答", "通讯", MB_OKCANCEL);
    Fl::remove_timeout(rescue);
    EXPECT_FALSE(forced) << "no timer fired while the box was open";
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(owner.ticks, 3);
    owner.KillTimer(7);
    owner.DestroyWindow();
}

// --- text longer than the screen

struct LayoutCase {
    const char* name;
    int lines;
    bool icon;
    int buttons;
    int roomH;
    int shown;     // lines shown at once
    bool scrolls;
    int h;         // the box's client height
};

TEST(MessageBoxLayout, TextScrollsAboveTheButtonsWhereTheRoomEnds) {
    constexpr int kLineH = 15, kTextW = 300, kBar = 16;
    // Margins 14 above and below, 12 between text and buttons, buttons 26 high: 66 besides the text.
    const LayoutCase cases[] = {
        {"one line with an icon", 1, true, 1, 730, 1, false, 66 + 32},
        {"lines that fit", 40, false, 2, 730, 40, false, 66 + 600},
        {"exactly the room", 44, false, 1, 66 + 660, 44, false, 66 + 660},
        {"a line more than the room", 45, false, 1, 66 + 660, 44, true, 66 + 660},
        {"a 4000-byte path on a laptop", 62, true, 1, 730, 44, true, 66 + 660},
        {"room for part of a line", 10, false, 1, 66 + 20, 1, true, 66 + 15},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fltkui::MessageBoxLayout l =
            fltkui::LayOutMessageBox(kTextW, kLineH, c.lines, c.icon, c.buttons, c.roomH, kBar);
        EXPECT_EQ(l.shownLines, c.shown);
        EXPECT_EQ(l.scrolls, c.scrolls);
        EXPECT_EQ(l.h, c.h);
        EXPECT_LE(l.h, std::max(c.roomH, 66 + kLineH)) << "inside the room";
        EXPECT_EQ(l.textH, c.shown * kLineH);
        EXPECT_EQ(l.buttonY, l.h - 14 - 26) << "the buttons at the bottom";
        EXPECT_LE(l.textY + l.textH + 12, l.buttonY) << "the text above the buttons";
        EXPECT_GE(l.textW, kTextW) << "the text as wide as it was wrapped";
        if (c.scrolls) {
            EXPECT_EQ(l.barX, l.textX + l.textW);
            EXPECT_EQ(l.barX + kBar + 14, l.w);
        } else {
            EXPECT_LE(l.textX + l.textW + 14, l.w);
        }
    }
}

// A real box on a laptop's screen of 1366 x 768 with the message a link of 4,000 bytes gives: it
// lies inside the screen with its button; the text scrolls to its last line with the mouse
// wheel or Page Down, and the button clicked there answers the box.
class BoxOnLaptop : public FltkTest {
protected:
    void SetUp() override {
        if (!LaptopScreenUp()) GTEST_SKIP() << "needs the laptop screen: run it alone";
        FltkTest::SetUp();
    }
};

template <class W>
W* ChildOf(Fl_Window* win) {
    for (int i = 0; win && i < win->children(); ++i)
        if (auto* w = dynamic_cast<W*>(win->child(i))) return w;
    return nullptr;
}

bool Inside(int x, int y, int w, int h, int ax, int ay, int aw, int ah) {
    return x >= ax && y >= ay && x + w <= ax + aw && y + h <= ay + ah;
}

TEST_F(BoxOnLaptop, LongTextScrollsWithTheButtonInView) {
    std::string target;
    while (target.size() < 4000) target += "/gateway-config-folder";
    const std::string text = "COM1打开失败!\ndata/dev/COM1 -> " + target.substr(0, 4000) + ": No such file or directory";
    struct Seen {
        int x, y, w, h;
        int buttonX, buttonY, buttonW, buttonH;
        bool bar = false;
        int lines = 0, shownLines = 0;  // of the text, and in view at once
        int firstAfterPage = 0, firstAfterWheel = 0, barAfterWheel = 0;
    } seen{};
    RunLater([&] {
        Fl_Window* box = ModalWindow();
        ASSERT_NE(box, nullptr);
        auto* shown = ChildOf<fltkui::StaticText>(box);
        auto* bar = ChildOf<Fl_Scrollbar>(box);
        auto* button = ChildOf<Fl_Button>(box);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(button, nullptr);
        seen = {box->x(), box->y(), box->w(), box->h(), button->x(), button->y(), button->w(), button->h()};
        seen.bar = bar != nullptr;
        fl_font(shown->labelfont(), shown->labelsize());
        seen.lines = static_cast<int>(fltkui::WrapText(shown->Text(), shown->w()).size());
        seen.shownLines = shown->h() / fl_height();
        ASSERT_NE(bar, nullptr);
        PressKeyIn(box, XK_Page_Down);
        seen.firstAfterPage = shown->firstLine;
        // The wheel over the text, down to the end and beyond.
        const int px = shown->x() + 10, py = shown->y() + 10;
        for (int i = 0; i < 30; ++i) {
            Fl::e_x = px;
            Fl::e_y = py;
            Fl::e_x_root = box->x() + px;
            Fl::e_y_root = box->y() + py;
            Fl::e_dx = 0;
            Fl::e_dy = 0;
            Fl::handle(FL_MOVE, box);
            Fl::e_dy = 1;
            Fl::handle(FL_MOUSEWHEEL, box);
        }
        fltkui::PumpEvents();
        seen.firstAfterWheel = shown->firstLine;
        seen.barAfterWheel = bar->value();
        ClickIn(box, button->x() + button->w() / 2, button->y() + button->h() / 2);
    });
    EXPECT_EQ(AfxMessageBox(CString(text.c_str()), MB_OK | MB_ICONERROR), IDOK);

    int sx = 0, sy = 0, sw = 0, sh = 0, ax = 0, ay = 0, aw = 0, ah = 0;
    Fl::screen_xywh(sx, sy, sw, sh, 0);
    ASSERT_EQ(sh, kLaptopH);
    Fl::screen_work_area(ax, ay, aw, ah, 0);  // less a window manager's panels
    const fltkui::FrameMargins frame = fltkui::WindowFrame();
    EXPECT_TRUE(Inside(seen.x - frame.left, seen.y - frame.top, seen.w + frame.left + frame.right,
                       seen.h + frame.top + frame.bottom, ax, ay, aw, ah))
        << seen.x << "," << seen.y << " " << seen.w << "x" << seen.h;
    EXPECT_TRUE(Inside(seen.buttonX, seen.buttonY, seen.buttonW, seen.buttonH, 0, 0, seen.w, seen.h));
    EXPECT_TRUE(seen.bar);
    EXPECT_GT(seen.lines, seen.shownLines);
    // Page Down turns a page, keeping a line, or goes to the end.
    EXPECT_EQ(seen.firstAfterPage, std::min(seen.shownLines - 1, seen.lines - seen.shownLines));
    EXPECT_EQ(seen.firstAfterWheel, seen.barAfterWheel);
    EXPECT_EQ(seen.firstAfterWheel + seen.shownLines, seen.lines) << "the last line at the bottom";
}

}  // namespace
