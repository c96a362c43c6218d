// Message boxes as real modal windows: the buttons of their type, Enter and
// Esc, and timers that keep firing while one is open, also to a hidden window;
// to the window manager a fixed-size dialog with no minimise or maximise.
#include <FL/Fl_Button.H>

#include "fltk_fixture.h"
#include "xprops.h"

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

}  // namespace
