// The main window's IP address control (1727) typed into as a person does: X key and button
// events sent to the real window one at a time, each handled before the next. An address typed
// over the one shown, field by field, is the address typed, and what the tool then connects to.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "platform/fltk/messagebox.h"
#include "platform/fltk/screenfit.h"
#include "tests/gui/platform/fltk/fltk_fixture.h"
#include "tests/gui/platform/fltk/screenshot_util.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

constexpr int kIp = 1727;
constexpr int kBusAddress = 2017;
constexpr int kNotLooked = -2;

DWORD Dotted(int a, int b, int c, int d) {
    return (static_cast<DWORD>(a) << 24) | (static_cast<DWORD>(b) << 16) | (static_cast<DWORD>(c) << 8) | d;
}

std::string DottedText(DWORD a) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", a >> 24, (a >> 16) & 0xFF, (a >> 8) & 0xFF, a & 0xFF);
    return buf;
}

// The four fields as the control shows them, dotted.
std::string Shown(const fltkui::IpAddressInput& ip) {
    std::string dotted;
    for (size_t i = 0; i < ip.fields.size(); ++i) dotted += (i ? "." : "") + std::string(ip.fields[i]->value());
    return dotted;
}

std::string U8(const char* gbk) { return fltkui::GbkToUtf8(gbk); }

// Keys as typed: digits and '.', '\b' Backspace, '\t' Tab, '<' Shift+Tab, '>' End.
void Type(Fl_Window* win, const std::string& keys) {
    for (char c : keys) {
        KeySym sym = c == '.'    ? XK_period
                     : c == '\b' ? XK_BackSpace
                     : c == '\t' || c == '<' ? XK_Tab
                     : c == '>'  ? XK_End
                                 : static_cast<KeySym>(c);
        SendKeysym(win, sym, HandleSent, c == '<' ? ShiftMask : 0);
    }
}

void Click(Fl_Window* win, const Fl_Widget& w) { SendClick(win, w.x() + w.w() / 2, w.y() + w.h() / 2, HandleSent); }

struct TypeCase {
    const char* name;
    DWORD shown;
    int clickedField;
    const char* keys;
    DWORD expected;
    int rangeMessages;
    int focusedAfter = kNotLooked;  // the field with the focus after the keys, -1: the control left
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

// The main window as the settings file leaves it: Modbus/TCP to `ip`.
void WriteSettings(DWORD ip) {
    std::ofstream out("data/Ravenda.ini", std::ios::binary);
    using namespace std::string_literals;
    const std::string text = "[Ravenda Config]\r\nunittype=0\r\nadno=0\r\ncommutype=1\r\ncom=COM1\0\0\r\n"s +
                             "baud=3\r\nparity=0\r\nstopbits=0\r\nip=" + std::to_string(static_cast<int>(ip)) +
                             "\r\naddress=1\r\n\r\n";
    out << text;
}

class IpTypedOverShown : public ScreenTest, public ::testing::WithParamInterface<TypeCase> {
protected:
    const char* WorkName() const override { return "ipscreen"; }
};

TEST_P(IpTypedOverShown, GivesTheAddressTyped) {
    const TypeCase& c = GetParam();
    WriteSettings(c.shown);
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    Fl_Window* win = fltkui::WidgetOf(*dlg.m_hWnd)->as_window();
    win->wait_for_expose();
    auto* ip = dynamic_cast<fltkui::IpAddressInput*>(fltkui::WidgetOf(*dlg.m_hWnd->Child(kIp)));
    ASSERT_NE(ip, nullptr);
    ASSERT_TRUE(ip->active());
    ASSERT_EQ(Shown(*ip), DottedText(c.shown));

    MessageBoxAnswers boxes;
    // The focus is elsewhere (the bus address), then the field is clicked.
    Click(win, *fltkui::WidgetOf(*dlg.m_hWnd->Child(kBusAddress)));
    ASSERT_LT(ip->FocusedField(), 0);
    Click(win, *ip->fields[static_cast<size_t>(c.clickedField)]);
    ASSERT_EQ(ip->FocusedField(), c.clickedField);
    Type(win, c.keys);

    EXPECT_EQ(Shown(*ip), DottedText(c.expected));
    if (c.focusedAfter != kNotLooked) {
        EXPECT_EQ(ip->FocusedField(), c.focusedAfter);
    }
    DWORD kept = 0;
    EXPECT_EQ(dlg.m_ipAddress.GetAddress(kept), 4);
    EXPECT_EQ(DottedText(kept), DottedText(c.expected));
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(DottedText(dlg.m_dwIp), DottedText(c.expected));  // what "参数设置" connects to
    ASSERT_EQ(static_cast<int>(boxes.Texts().size()), c.rangeMessages);
    for (size_t i = 0; i < boxes.Texts().size(); ++i) {
        EXPECT_NE(boxes.Texts()[i].find(U8("0～255")), std::string::npos) << boxes.Texts()[i];
        EXPECT_EQ(boxes.Captions()[i], U8("错误"));
    }
    dlg.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, IpTypedOverShown,
    ::testing::Values(
        TypeCase{"SameAddressAgain", Dotted(127, 0, 0, 58), 0, "127.0.0.58", Dotted(127, 0, 0, 58), 0},
        TypeCase{"ShorterFieldsOverOne", Dotted(127, 0, 0, 1), 0, "127.3.20.7", Dotted(127, 3, 20, 7), 0},
        TypeCase{"ShortFieldsOverFull", Dotted(127, 100, 200, 250), 0, "127.0.0.58", Dotted(127, 0, 0, 58), 0},
        TypeCase{"ThreeDigitFieldsEachMoveOn", Dotted(10, 1, 2, 3), 0, "192.168.1.20", Dotted(192, 168, 1, 20), 0},
        // 300 becomes 255 with the message; the field stays selected and typing goes on.
        TypeCase{"AboveTheRange", Dotted(127, 0, 0, 1), 0, "127.300.0.1", Dotted(127, 255, 0, 1), 1},
        TypeCase{"AboveTheRangeInTheLastField", Dotted(127, 0, 0, 1), 3, "256", Dotted(127, 0, 0, 255), 1},
        TypeCase{"TabSelectsTheNextField", Dotted(127, 0, 0, 1), 0, "10\t5\t6\t7", Dotted(10, 5, 6, 7), 0},
        // After a third digit the control has moved on: the Tab typed next stays in that field.
        TypeCase{"TabAfterEachNumber", Dotted(127, 0, 0, 1), 0, "127\t10\t43\t7", Dotted(127, 10, 43, 7), 0, 3},
        TypeCase{"TabAfterEachNumberOverFullFields", Dotted(10, 1, 2, 3), 0, "192\t168\t1\t20",
                 Dotted(192, 168, 1, 20), 0, 3},
        TypeCase{"TabAfterTheMoveIntoTheLastFieldStays", Dotted(127, 0, 0, 1), 2, "100\t", Dotted(127, 0, 100, 1), 0,
                 3},
        TypeCase{"TabLeavesFromTheLastField", Dotted(127, 0, 0, 1), 2, "100\t7\t", Dotted(127, 0, 100, 7), 0, -1},
        TypeCase{"ShiftTabAfterTheMoveGoesBack", Dotted(127, 0, 0, 1), 0, "192<5", Dotted(5, 0, 0, 1), 0, 0},
        TypeCase{"ShiftTabFromALaterField", Dotted(127, 0, 0, 1), 2, "<<9", Dotted(9, 0, 0, 1), 0, 0},
        TypeCase{"ShiftTabLeavesFromTheFirstField", Dotted(127, 0, 0, 1), 0, "<", Dotted(127, 0, 0, 1), 0, -1},
        // A digit at the end of a full field, nothing selected, starts the next field.
        TypeCase{"DigitAfterAFullField", Dotted(127, 0, 0, 1), 0, ">5", Dotted(127, 5, 0, 1), 0},
        // Backspace empties the selected field, then goes back into the previous one; "." in an
        // empty field does nothing.
        TypeCase{"BackspaceAndDotInAnEmptyField", Dotted(127, 0, 0, 1), 0, "127\b\b\b8..5", Dotted(128, 5, 0, 1), 0},
        TypeCase{"ClickIntoALaterField", Dotted(127, 0, 0, 58), 2, "9.60", Dotted(127, 0, 9, 60), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Handles events until the window has the keyboard's focus (a window manager gives it a moment
// after the window shows, or after a box over it closes), for five seconds at most.
void AwaitInputFocus(Fl_Window* win) {
    for (int i = 0; i < 500; ++i) {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(fl_display, &focus, &revert);
        if (focus == fl_xid(win) || !fltkui::WindowManagerRuns()) break;
        Fl::wait(0.01);
    }
    HandleSent();
}

// How the operator answers the range message.
enum class Answer { kEnter, kSpace, kClick, kEscape, kCloseBox };

struct RangeAnswerCase {
    const char* name;
    Answer answer;
    bool clickBack = false;  // then clicks into the field again, after its first digit
};

void PrintTo(const RangeAnswerCase& c, std::ostream* os) { *os << c.name; }

class IpAfterTheRangeMessage : public ScreenTest, public ::testing::WithParamInterface<RangeAnswerCase> {
protected:
    const char* WorkName() const override { return "ipscreen"; }
};

// The box of a field typed above 255 answered as a person does, with a real key or click: the
// field, now 255, has its text selected, so that the number typed next replaces it.
TEST_P(IpAfterTheRangeMessage, FieldSetTo255IsSelectedForTyping) {
    const RangeAnswerCase& c = GetParam();
    WriteSettings(Dotted(10, 0, 10, 55));
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    Fl_Window* win = fltkui::WidgetOf(*dlg.m_hWnd)->as_window();
    ASSERT_TRUE(AwaitViewable(win));
    AwaitInputFocus(win);
    auto* ip = dynamic_cast<fltkui::IpAddressInput*>(fltkui::WidgetOf(*dlg.m_hWnd->Child(kIp)));
    ASSERT_NE(ip, nullptr);
    ASSERT_EQ(Shown(*ip), "10.0.10.55");
    Click(win, *fltkui::WidgetOf(*dlg.m_hWnd->Child(kBusAddress)));
    // Clicked into the first field (its text selected), and 300 typed over it.
    Click(win, *ip->fields[0]);
    ASSERT_EQ(ip->FocusedField(), 0);
    std::vector<std::string> boxes;
    WhenModal([](Fl_Window* w) { return w && w->label() && std::string(w->label()) == U8("错误"); },
              [&](Fl_Window* box) {
                  for (int i = 0; i < box->children(); ++i)
                      if (auto* s = dynamic_cast<fltkui::StaticText*>(box->child(i))) boxes.push_back(s->Text());
                  Fl_Widget* ok = nullptr;
                  for (int i = 0; i < box->children() && !ok; ++i)
                      if (dynamic_cast<Fl_Button*>(box->child(i))) ok = box->child(i);
                  ASSERT_NE(ok, nullptr);
                  AwaitInputFocus(box);  // as a person waits for the box to come up
                  switch (c.answer) {
                  case Answer::kEnter: SendKeysym(box, XK_Return, HandleSent); break;
                  case Answer::kSpace: SendKeysym(box, XK_space, HandleSent); break;
                  case Answer::kClick: SendClick(box, ok->x() + ok->w() / 2, ok->y() + ok->h() / 2, HandleSent); break;
                  case Answer::kEscape: SendKeysym(box, XK_Escape, HandleSent); break;
                  case Answer::kCloseBox: box->do_callback(); break;
                  }
              });
    Type(win, "300");
    ASSERT_EQ(boxes.size(), 1u) << "the range message";
    EXPECT_NE(boxes[0].find(U8("0～255")), std::string::npos);
    HandleSent();
    EXPECT_EQ(Fl::modal(), nullptr) << "the box is gone";
    AwaitInputFocus(win);
    if (c.clickBack) {
        const Fl_Widget& f = *ip->fields[0];
        SendClick(win, f.x() + f.w() / 2, f.y() + f.h() / 2, HandleSent);
    }
    EXPECT_EQ(ip->FocusedField(), 0);
    EXPECT_EQ(std::string(ip->fields[0]->value()), "255");
    EXPECT_EQ(ip->fields[0]->mark(), 0);
    EXPECT_EQ(ip->fields[0]->position(), 3) << "all of it selected";
    Type(win, "127");
    EXPECT_EQ(Shown(*ip), "127.0.10.55");
    DWORD kept = 0;
    EXPECT_EQ(dlg.m_ipAddress.GetAddress(kept), 4);
    EXPECT_EQ(DottedText(kept), "127.0.10.55");
    dlg.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(MainWindow, IpAfterTheRangeMessage,
                         ::testing::Values(RangeAnswerCase{"Enter", Answer::kEnter}, RangeAnswerCase{"Space", Answer::kSpace},
                                           RangeAnswerCase{"ClickOnOk", Answer::kClick},
                                           RangeAnswerCase{"ClickOnOkThenIntoTheField", Answer::kClick, true},
                                           RangeAnswerCase{"EnterThenClickIntoTheField", Answer::kEnter, true},
                                           RangeAnswerCase{"Escape", Answer::kEscape},
                                           RangeAnswerCase{"CloseBox", Answer::kCloseBox}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
