// Keys of the operator for the window tests (screentest.h), sent as X events.
#include <FL/Fl.H>
#include <FL/Fl_Input_.H>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/pagekeycases.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

// Goes through the node's top-level node, so a page yields the window of its sheet. Null when the
// window has not been created or its widget is not a window.
Fl_Window* TopWindow(CWnd& wnd) {
    Fl_Widget* w = wnd.m_hWnd ? fltkui::WidgetOf(*wnd.m_hWnd->TopLevel()) : nullptr;
    return w ? w->as_window() : nullptr;
}

}  // namespace

void PressKey(CWnd& top, unsigned long keysym, unsigned state) { PressKeyIn(TopWindow(top), keysym, state); }

void PressKeyIn(Fl_Window* win, unsigned long keysym, unsigned state) {
    ASSERT_NE(win, nullptr);
    SendKeysym(win, keysym, HandleSent, state);
}

void ClickIn(Fl_Window* win, int x, int y) {
    ASSERT_NE(win, nullptr);
    SendClick(win, x, y, HandleSent);
}

void TypeIn(Fl_Window* win, const std::string& utf8) {
    ASSERT_NE(win, nullptr);
    TypeCharacters(win, utf8, HandleSent);
}

// Replaces an edit's text through real events: a click to focus it, End, BackSpaces, then the new
// characters. Returns false when the edit cannot be found or the click does not give it the focus.
bool TypeKeys(CWnd& page, int id, const char* gbk) {
    const WndState* node = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    Fl_Widget* w = node ? fltkui::WidgetOf(*node) : nullptr;
    // A combo is a group of widgets; the characters go to its inner input.
    if (auto* combo = dynamic_cast<fltkui::ComboEdit*>(w)) w = combo->input;
    auto* in = dynamic_cast<Fl_Input_*>(w);
    Fl_Window* win = TopWindow(page);
    if (!in || !win) return false;
    // Where the edit is drawn, in the top-level window (pages are windows of their own).
    int x = in->x() + in->w() / 2, y = in->y() + in->h() / 2;
    for (Fl_Window* sub = in->window(); sub && sub->window(); sub = sub->window()) {
        x += sub->x();
        y += sub->y();
    }
    SendClick(win, x, y, HandleSent);
    if (Fl::focus() != in) return false;
    SendKeysym(win, XK_End, HandleSent);
    // size() counts bytes, so text with multi-byte characters gets more BackSpaces than it needs;
    // the extra ones find the field empty.
    for (int n = in->size(); n > 0; --n) SendKeysym(win, XK_BackSpace, HandleSent);
    TypeCharacters(win, fltkui::GbkToUtf8(gbk), HandleSent);
    return true;
}

// Finds an edit that the page fills with a number from its own data, without knowing the page's
// ids. Each usable edit is marked with "x", and UpdateData(FALSE) writes the page's values over
// the marks of the edits it handles. The first edit that then reads as a number is the answer, and
// 0 means there is none.
int NumberEditOf(CPropertyPage& page) {
    if (!page.m_hWnd) return 0;
    std::vector<std::pair<WndState*, CString>> edits;
    for (const auto& c : page.m_hWnd->children)
        if (c->kind == WndKind::Edit && c->visible && c->enabled && !(c->style & ES_READONLY)) {
            edits.emplace_back(c.get(), c->text);
            page.GetDlgItem(c->id)->SetWindowText("x");
        }
    page.UpdateData(FALSE);
    int found = 0;
    for (auto& [edit, before] : edits) {
        CString shown;
        page.GetDlgItem(edit->id)->GetWindowText(shown);
        char* end = nullptr;
        std::strtod(shown.GetString(), &end);
        // The whole text has to be numeric: "12.5" passes, while "12 V" stops strtod at the space.
        // The empty text needs its own test, since strtod would end at its terminator too.
        if (!found && shown != "x" && !shown.IsEmpty() && *end == '\0') found = edit->id;
        // An edit still showing the mark was not written by UpdateData, so its former text is put
        // back.
        if (shown == "x") page.GetDlgItem(edit->id)->SetWindowText(before);
    }
    fltkui::PumpEvents();
    return found;
}

// Checks one page key twice: with a value the page refuses, where the sheet must stay, and with a
// good value, where it must turn. Both indexes must be real ones, so negative values of a
// PageKeyCase go through From and To first.
void ExpectPageKeyTurns(CPropertySheet& sheet, unsigned long keysym, unsigned state, int from, int to) {
    CPropertyPage& left = *sheet.GetPage(from);
    CPropertyPage& shown = *sheet.GetPage(to);
    ClickTab(sheet, to);
    // Each page is brought to the front before NumberEditOf searches it, ending on the page the
    // key is pressed from.
    const int shownEdit = NumberEditOf(shown);
    ClickTab(sheet, from);
    const int leftEdit = NumberEditOf(left);
    ASSERT_NE(leftEdit, 0);
    ASSERT_NE(shownEdit, 0);
    fltkui::TabStrip* strip = TabStripOf(sheet);
    {
        // Must exist before the key is pressed, because the box it answers is modal. Its scope
        // ends before the second half, where the turn should bring up no box.
        MessageBoxAnswers boxes;
        ASSERT_TRUE(TypeKeys(left, leftEdit, "abc"));
        PressKey(sheet, keysym, state);
        EXPECT_EQ(boxes.Texts().size(), 1u) << "the page left says why it stays";
        EXPECT_EQ(sheet.GetActiveIndex(), from);
        EXPECT_EQ(strip->Current(), from);
        EXPECT_TRUE(fltkui::WidgetOf(*left.m_hWnd)->visible());
    }
    ASSERT_TRUE(TypeKeys(left, leftEdit, "7"));
    // Marks the hidden page, so that a page shown without refreshing its values is caught by the
    // leftover "x".
    shown.GetDlgItem(shownEdit)->SetWindowText("x");
    PressKey(sheet, keysym, state);
    EXPECT_EQ(sheet.GetActiveIndex(), to);
    EXPECT_EQ(strip->Current(), to);
    EXPECT_TRUE(fltkui::WidgetOf(*shown.m_hWnd)->visible());
    EXPECT_FALSE(fltkui::WidgetOf(*left.m_hWnd)->visible());
    EXPECT_NE(EditShows(shown, shownEdit), "x") << "the page shown shows its values";
    // What the page left took shows when it is shown again.
    left.GetDlgItem(leftEdit)->SetWindowText("x");
    ClickTab(sheet, from);
    EXPECT_EQ(EditShows(left, leftEdit), "7") << "the page left took its edit";
}

// The cases need at least three pages, as one goes from 1 to 2. On a sheet of five, -1 stands for
// page 4, so the forward keys wrap from 4 to 0 and the backward ones from 0 to 4.
std::vector<PageKeyCase> PageKeyCases() {
    return {{"CtrlTab", XK_Tab, ControlMask, 0, 1},
            {"CtrlPageDown", XK_Page_Down, ControlMask, 1, 2},
            {"CtrlShiftTab", XK_Tab, ControlMask | ShiftMask, 2, 1},
            {"CtrlPageUp", XK_Page_Up, ControlMask, 1, 0},
            {"CtrlTabFromTheLastPage", XK_Tab, ControlMask, -1, 0},
            {"CtrlShiftTabFromTheFirstPage", XK_Tab, ControlMask | ShiftMask, 0, -1},
            {"CtrlPageDownFromTheLastPage", XK_Page_Down, ControlMask, -1, 0},
            {"CtrlPageUpFromTheFirstPage", XK_Page_Up, ControlMask, 0, -1}};
}
