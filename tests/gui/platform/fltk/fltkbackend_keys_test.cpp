// Keys and the close box of a real window reach the dialog as the window
// model expects: Enter is IDOK (hidden OK too, not a disabled one), Esc is
// IDCANCEL, the close box is WM_CLOSE.
#include <FL/Fl_Input.H>

#include "fltk_fixture.h"

namespace {

constexpr int kEdit = 1300;

class KeyDialog : public CDialog {
public:
    explicit KeyDialog(const DlgTemplate& t) : CDialog(t) {}
    int okCalls = 0;
    int closeCalls = 0;
    // While false, a close is only counted and the dialog stays open.
    bool endOnClose = false;

protected:
    void OnOK() override {
        ++okCalls;
        CDialog::OnOK();
    }
    void OnClose() {
        ++closeCalls;
        // 77 differs from IDOK and IDCANCEL, so DoModal returning it shows that this handler ended
        // the dialog.
        if (endOnClose) EndDialog(77);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyDialog, CDialog)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

struct KeyCase {
    const char* name;
    bool okHidden;
    bool okDisabled;
    DWORD editStyle;
    bool focusEdit;
    int key;
    // What DoModal must return, which for a key that ends nothing is the IDCANCEL of the Esc sent
    // after it.
    int result;
    int okCalls;
};

// Names the case in test output.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

DlgTemplate KeyTemplate(const KeyCase& c) {
    DlgControl ok = PushButton(IDOK, "确定").At(40, 40, 50, 14);
    // The flags go on before ok is copied into the control list; set later, they would not reach
    // the template.
    if (c.okHidden) ok.Hidden();
    if (c.okDisabled) ok.Style(WS_DISABLED);
    DlgTemplate t{.id = 9201, .caption = "按键", .cx = 150, .cy = 60, .controls = {}};
    t.controls = {EditBox(kEdit, c.editStyle).At(8, 8, 100, 24), ok, PushButton(IDCANCEL, "取消").At(95, 40, 50, 14)};
    return t;
}

class EnterAndEsc : public FltkTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EnterAndEsc, EndTheDialogAsTheModelSays) {
    const KeyCase& c = GetParam();
    KeyDialog dlg(KeyTemplate(c));
    // Queued before DoModal, which does not return until the dialog ends, so the key arrives
    // inside its loop.
    RunLater([&] {
        Fl_Window* win = WindowOf(dlg);
        ASSERT_NE(win, nullptr);
        if (c.focusEdit) fltkui::WidgetOf(*dlg.GetDlgItem(kEdit)->m_hWnd)->take_focus();
        else Fl::focus(nullptr);
        SendKey(win, c.key);
        // When the key did not end the dialog, Esc does, so the test never waits for ever.
        RunLater([&] {
            // This step is queued even when the first key ended the dialog; WindowOf then gives
            // null and no key is sent.
            if (Fl_Window* w = WindowOf(dlg)) {
                Fl::focus(nullptr);
                SendKey(w, FL_Escape);
            }
        });
    });
    EXPECT_EQ(dlg.DoModal(), c.result);
    EXPECT_EQ(dlg.okCalls, c.okCalls);
    // Lets a leftover Esc step run while dlg, which it holds by reference, still exists.
    fltkui::PumpEvents();
}

// In EnterWithDisabledOk, Enter leaves the dialog open with no OnOK call, then the Esc that
// follows ends it: IDCANCEL and 0 calls. With OK hidden but enabled, Enter gives IDOK and 1 call.
INSTANTIATE_TEST_SUITE_P(
    Keys, EnterAndEsc,
    ::testing::Values(KeyCase{"EnterInEditHiddenOk", true, false, 0, true, FL_Enter, IDOK, 1},
                      KeyCase{"EnterWithoutFocusHiddenOk", true, false, 0, false, FL_Enter, IDOK, 1},
                      KeyCase{"KeypadEnter", false, false, 0, true, FL_KP_Enter, IDOK, 1},
                      KeyCase{"EnterInMultiLineEdit", false, false, ES_MULTILINE, true, FL_Enter, IDOK, 1},
                      KeyCase{"EnterWithDisabledOk", false, true, 0, true, FL_Enter, IDCANCEL, 0},
                      KeyCase{"EscInEdit", false, false, 0, true, FL_Escape, IDCANCEL, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FltkTest, CloseBoxSendsWmClose) {
    KeyCase plain{"", false, false, 0, false, 0, 0, 0};
    KeyDialog dlg(KeyTemplate(plain));
    dlg.endOnClose = true;
    RunLater([&] { Fl::handle(FL_CLOSE, WindowOf(dlg)); });
    EXPECT_EQ(dlg.DoModal(), 77);
    EXPECT_EQ(dlg.closeCalls, 1);
    EXPECT_EQ(dlg.okCalls, 0);
}

TEST_F(FltkTest, CtrlEnterStartsANewLineInAMultiLineEdit) {
    // Only the edit style matters here, since the test sends its own key and does not read the
    // expected results.
    KeyCase multi{"", false, false, ES_MULTILINE, true, 0, 0, 0};
    KeyDialog dlg(KeyTemplate(multi));
    ASSERT_TRUE(dlg.Create());
    dlg.SetDlgItemText(kEdit, "第一行");
    auto* in = static_cast<Fl_Input*>(fltkui::WidgetOf(*dlg.GetDlgItem(kEdit)->m_hWnd));
    in->take_focus();
    // Puts the caret after the text, so the new line is added at its end.
    in->position(in->size());
    // Sent by hand because SendKey clears the modifier state that carries Ctrl.
    Fl::e_keysym = FL_Enter;
    Fl::e_state = FL_CTRL;
    Fl::handle(FL_KEYBOARD, WindowOf(dlg));
    // The event state is global, so Ctrl would otherwise stay set for whatever reads it next.
    Fl::e_state = 0;
    CString text;
    dlg.GetDlgItemText(kEdit, text);
    EXPECT_EQ(text, "第一行\r\n");
    EXPECT_EQ(dlg.okCalls, 0);
    dlg.DestroyWindow();
}

}  // namespace
