// The insertion caret of a focused edit, on the screen: a thin line between characters that
// leaves every character of the text whole, the first one (a sign) too.
#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include <cstring>

#include "fltk_fixture.h"
#include "tests/support/gui/screentest.h"

namespace {

constexpr int kEdit = 1500;
constexpr int kOther = 1501;

struct CaretCase {
    const char* name;
    const char* text;
    int position;  // byte index of the caret
    DWORD style;
};

void PrintTo(const CaretCase& c, std::ostream* os) { *os << c.name; }

class FocusedEditCaret : public FltkTest, public ::testing::WithParamInterface<CaretCase> {};

TEST_P(FocusedEditCaret, LeavesEveryCharacterWhole) {
    const CaretCase& c = GetParam();
    DlgTemplate t{.id = 9401, .caption = "光标", .cx = 150, .cy = 60, .controls = {}};
    t.controls = {EditBox(kEdit, c.style).At(8, 8, 60, 12), EditBox(kOther).At(8, 28, 60, 12)};
    CDialog dlg(t);
    ASSERT_TRUE(dlg.Create());
    // Set by the program, as a read fills a page: shown from its first character.
    dlg.SetDlgItemText(kEdit, c.text);
    const WndState& node = *dlg.GetDlgItem(kEdit)->m_hWnd;
    auto* edit = static_cast<Fl_Input*>(fltkui::WidgetOf(node));
    fltkui::WidgetOf(*dlg.GetDlgItem(kOther)->m_hWnd)->take_focus();
    fltkui::PumpEvents();
    fltkui::Screenshot away, focused;
    ASSERT_TRUE(fltkui::CaptureWindow(*dlg.m_hWnd, away));

    edit->take_focus();
    edit->position(c.position);
    fltkui::PumpEvents();
    ASSERT_EQ(Fl::focus(), edit);
    ASSERT_TRUE(fltkui::CaptureWindow(*dlg.m_hWnd, focused));

    const CaretColumns cols = CaretAndText(away, focused, EditInside(node));
    ASSERT_FALSE(cols.text.empty());
    ASSERT_FALSE(cols.caret.empty()) << "no caret drawn";
    EXPECT_EQ(cols.caret.size(), 1u) << "a thin caret, one pixel wide";
    for (int x : cols.caret) EXPECT_EQ(cols.strokes.count(x), 0u) << "the caret at column " << x << " covers a stroke";
    if (c.position == 0) {
        // Before the text, a pixel apart from it.
        EXPECT_LT(*cols.caret.rbegin(), *cols.text.begin() - 1) << "the caret stands before the text";
    }
    if (c.position == static_cast<int>(std::strlen(c.text))) {
        EXPECT_GT(*cols.caret.begin(), *cols.text.rbegin()) << "the caret stands after the text";
    }
    dlg.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FocusedEditCaret,
    ::testing::Values(CaretCase{"SignFirst", "-50", 0, 0}, CaretCase{"AfterTheSign", "-50", 1, 0},
                      CaretCase{"BeforeThePoint", "-1.5", 2, 0}, CaretCase{"AfterThePoint", "-1.5", 3, 0},
                      CaretCase{"BetweenDigits", "115", 2, 0},
                      CaretCase{"AtTheEnd", "-1.5", 4, 0}, CaretCase{"DigitFirst", "115", 0, 0},
                      CaretCase{"ReadOnly", "-50", 0, ES_READONLY}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
