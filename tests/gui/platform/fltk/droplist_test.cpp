// Dropped lists in real windows, driven by X events one at a time: where they open and how
// high, the keys, the wheel, the scroll bar and the mouse, and that only a pick reaches the
// dialog, with the notifications a click gives. Also the placement rule as a table.
#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fltk_fixture.h"
#include "platform/fltk/droplist.h"
#include "platform/fltk/nativewidgets.h"
#include "tests/support/gui/droplistscreen.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

using fltkui::DropListWindow;
using fltkui::ScreenRect;

// --- the placement rule

TEST(PlaceDropList, BelowWhenItFitsElseOnTheRoomierSide) {
    // The area reaches from y 24 to y 1024, and from x 0 to x 1280. The room above a control is
    // its y - 24, the room below 1024 minus its bottom edge.
    const ScreenRect area{0, 24, 1280, 1000};  // a panel across the top
    struct Case {
        const char* name;
        ScreenRect control;
        int width, wanted;
        ScreenRect expect;
        bool above;
    };
    // For the control at y 900 the room below is 1024 - 924 = 100 and above 900 - 24 = 876, so 400
    // fits above and the list starts at 500. At y 700 neither 300 below nor 676 above holds 900,
    // so the list is cut to 676 and starts at the area's top. Sideways, a list of 150 has to start
    // at 1280 - 150 = 1130 at the latest.
    const Case cases[] = {
        {"fits below", {100, 200, 150, 24}, 150, 400, {100, 224, 150, 400}, false},
        {"exactly the room below", {100, 600, 150, 24}, 150, 400, {100, 624, 150, 400}, false},
        {"no room below, room above", {100, 900, 150, 24}, 150, 400, {100, 500, 150, 400}, true},
        {"neither side: the roomier one above", {100, 700, 150, 24}, 150, 900, {100, 24, 150, 676}, true},
        {"neither side: the roomier one below", {100, 300, 150, 24}, 150, 900, {100, 324, 150, 700}, false},
        {"the same room on both sides: below", {100, 500, 150, 24}, 150, 900, {100, 524, 150, 500}, false},
        {"wider, at the right edge: moved left", {1200, 200, 60, 24}, 150, 100, {1130, 224, 150, 100}, false},
        {"wider than the area", {10, 200, 60, 24}, 2000, 100, {0, 224, 1280, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fltkui::DropPlace p = fltkui::PlaceDropList(c.control, area, c.width, c.wanted);
        EXPECT_EQ(p.above, c.above);
        // Compared as vectors, so that a failure prints all four numbers of both rectangles.
        EXPECT_EQ((std::vector<int>{p.rect.x, p.rect.y, p.rect.w, p.rect.h}),
                  (std::vector<int>{c.expect.x, c.expect.y, c.expect.w, c.expect.h}));
    }
}

// --- in a dialog

enum Id { kLong = 1500, kShort, kCombo, kLow, kNarrow, kLabel };

// Thirty entries with fixed indexes the tests count on: A0 to A9 are 0 to 9, B0 to B9 are 10 to
// 19, C0 to C8 are 20 to 28, and the Chinese one is 29. Group C is one short to make room for it.
std::vector<CString> LongEntries() {
    std::vector<CString> e;
    for (char group : {'A', 'B', 'C'})
        for (int i = 0; i < (group == 'C' ? 9 : 10); ++i) e.push_back(CString::Formatted("%c%d", group, i));
    e.push_back("温度");
    return e;
}

// Positions and sizes are in dialog units, and the last number of a list is the height of its
// dropped part. kNarrow has an entry wider than its box, and kLow sits near the bottom edge so
// that the dialog can be moved to where nothing fits below it.
DlgTemplate DropTemplate() {
    DlgTemplate t{.id = 9302, .caption = "列表", .cx = 200, .cy = 150, .controls = {}};
    t.controls = {
        DropList(kLong, LongEntries()).At(8, 8, 60, 60),  // drop height 120 px: scrolls
        DropList(kShort, {"关闭", "打开", "自动"}).At(8, 30, 60, 100),
        DropCombo(kCombo, {"1200", "2400", "4800", "9600", "19200"}).At(8, 52, 60, 100),
        DropList(kNarrow, {"一个比列表框宽得多的列表项", "短"}).At(100, 8, 30, 60),
        Label("说明", kLabel).At(100, 60, 60, 10),
        DropList(kLow, LongEntries()).At(8, 135, 60, 60),
    };
    return t;
}

// Writes down the notifications it gets, in order. The tests compare the log to see that a pick is
// told once and that moving the highlight or closing the list tells nothing.
class DropDialog : public CDialog {
public:
    DropDialog() : CDialog(DropTemplate()) {}
    std::vector<CString> log;

protected:
    // The selection is read inside the handler, so the log also shows that it had already changed
    // when the notification came.
    void OnSelChange() { log.push_back(CString::Formatted("selchange %d", List(kLong).GetCurSel())); }
    void OnSelEndOk() { log.push_back(CString::Formatted("selendok %d", List(kLong).GetCurSel())); }
    void OnComboChange() {
        CString text;
        GetDlgItemText(kCombo, text);
        log.push_back("combo " + text);
    }
    CComboBox& List(int id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }
    DECLARE_MESSAGE_MAP()
};

// kLong reports both notifications, the combo the second one alone; that is why a combo pick
// leaves a single line in the log. The other lists have no handlers.
BEGIN_MESSAGE_MAP(DropDialog, CDialog)
    ON_CBN_SELCHANGE(kLong, &DropDialog::OnSelChange)
    ON_CBN_SELENDOK(kLong, &DropDialog::OnSelEndOk)
    ON_CBN_SELENDOK(kCombo, &DropDialog::OnComboChange)
END_MESSAGE_MAP()

class DropLists : public FltkTest {
protected:
    // The sent events are handled before a test starts, so that the window is up when the first
    // click comes. Entry 2 is chosen in kLong, the starting point for the highlight checks;
    // setting it from code leaves the log empty.
    void SetUp() override {
        FltkTest::SetUp();
        ASSERT_TRUE(dlg.Create());
        dlg.ShowWindow(SW_SHOW);
        HandleSent();
        List(kLong).SetCurSel(2);
    }
    // A test that stopped early may have left a list open, so it is closed while its control still
    // exists, before the dialog goes.
    void TearDown() override {
        if (DropListWindow* open = DropListWindow::Shown()) open->Close();
        dlg.DestroyWindow();
        FltkTest::TearDown();
    }

public:
    // Public because a test's lambda calls it through a DropLists reference; from the derived
    // class that TEST_F makes, protected access wouldn't allow that.
    WndState& Node(int id) { return *dlg.GetDlgItem(id)->m_hWnd; }
    CComboBox& List(int id) { return *static_cast<CComboBox*>(dlg.GetDlgItem(id)); }
    // Opens the list with a click on its control. It returns a reference, so ASSERT_NE can't be
    // used here; the exception ends the test instead, and gtest reports it as a failure.
    DropListWindow& Drop(int id) {
        DropListWindow* list = ClickToDrop(Node(id));
        EXPECT_NE(list, nullptr);
        if (!list) throw std::runtime_error("no list opened");
        return *list;
    }
    DropDialog dlg;
};

TEST_F(DropLists, OpenBelowTheirControlAsHighAsTheirDropHeightOrTheirEntries) {
    DropListWindow& tall = Drop(kLong);
    const ScreenRect box = ControlOnScreen(Node(kLong));
    EXPECT_TRUE(DropsInPlace(Node(kLong), tall));
    EXPECT_FALSE(tall.OpensAbove());
    EXPECT_EQ(tall.y(), box.y + box.h);
    EXPECT_EQ(tall.x(), box.x);
    // The thirty entries need more than the drop height, so the list is held to 60 units, 120
    // pixels here, and gets a scroll bar.
    EXPECT_EQ(tall.h(), 120) << "the template's 60 dialog units";
    EXPECT_TRUE(tall.Scrolls());
    EXPECT_EQ(tall.Highlighted(), 2);
    KeyToList(XK_Escape);

    DropListWindow& shortList = Drop(kShort);
    EXPECT_TRUE(DropsInPlace(Node(kShort), shortList));
    // With few entries the list shrinks to its rows plus two pixels.
    EXPECT_EQ(shortList.h(), 3 * shortList.RowHeight() + 2) << "three entries, lower than the drop height";
    EXPECT_FALSE(shortList.Scrolls());
    EXPECT_EQ(shortList.Highlighted(), -1) << "nothing chosen";
    KeyToList(XK_Escape);

    // An entry wider than the box widens the list.
    DropListWindow& wide = Drop(kNarrow);
    EXPECT_TRUE(DropsInPlace(Node(kNarrow), wide));
    EXPECT_GT(wide.w(), ControlOnScreen(Node(kNarrow)).w);
    KeyToList(XK_Escape);
    EXPECT_EQ(DropListWindow::Shown(), nullptr);
}

TEST_F(DropLists, OpenAboveWhenTheWorkAreaHasNoRoomBelow) {
    ScreenRect area;
    Fl::screen_work_area(area.x, area.y, area.w, area.h, 0);
    const CRect r = dlg.m_hWnd->rect;
    // Puts the dialog's bottom edge on that of the work area. kLow is 15 units above the
    // template's bottom, far less than the 60 its list wants.
    dlg.MoveWindow(r.left, area.y + area.h - r.Height(), r.Width(), r.Height());
    // The move has to be handled before the click, as the list is placed from where the window is
    // then.
    HandleSent();
    DropListWindow& list = Drop(kLow);
    EXPECT_TRUE(DropsInPlace(Node(kLow), list));
    EXPECT_TRUE(list.OpensAbove());
    // An upward list ends where the control begins, and it keeps its full height because there is
    // room above.
    EXPECT_EQ(list.y() + list.h(), ControlOnScreen(Node(kLow)).y);
    EXPECT_EQ(list.h(), 120);
}

// A step of the keys in the open list, and the entry highlighted after it.
struct KeyStep {
    unsigned long keysym;  // 0: type `text`
    const char8_t* text;
    int highlighted;
};

TEST_F(DropLists, KeysMoveTheHighlightAndKeepItInViewWithoutTellingTheDialog) {
    DropListWindow& list = Drop(kLong);
    const int rows = list.RowsInView();
    ASSERT_GE(rows, 4);
    // Page Down and Page Up move by one row less than the view holds. With seven rows in view, a
    // page is 6 and the highlight goes from 2 to 8, to 14, and back to 8.
    const int page = rows - 1;
    // The steps run in one open list, each from where the one before ended. A letter searches
    // onward from the highlight and wraps round: "b" goes from 0 to 10, then to 11, and "a" from
    // 20 finds nothing further down and comes back to 0. Adding or moving a step changes what the
    // later ones should give.
    const KeyStep steps[] = {
        {XK_Down, u8"", 3},
        {XK_Up, u8"", 2},
        {XK_Next, u8"", 2 + page},
        {XK_Next, u8"", 2 + 2 * page},
        {XK_Prior, u8"", 2 + page},
        {XK_End, u8"", 29},
        {XK_Down, u8"", 29},  // stays at the last
        {XK_Home, u8"", 0},
        {XK_Up, u8"", 0},  // stays at the first
        {XK_Prior, u8"", 0},
        {0, u8"b", 10},
        {0, u8"b", 11},  // the next one of that letter
        {0, u8"B", 12},  // either case
        {0, u8"c", 20},
        {0, u8"a", 0},
        {0, u8"温", 29},  // a Chinese first character
        {0, u8"a", 0},    // round from the last to the first
        {0, u8"z", 0},    // no entry of that letter
    };
    for (const KeyStep& s : steps) {
        // The u8 literals are UTF-8 whatever encoding the plain literals have; the cast is there
        // because TypeToList takes plain characters.
        const char* typed = reinterpret_cast<const char*>(s.text);
        SCOPED_TRACE(s.keysym ? XKeysymToString(s.keysym) : typed);
        if (s.keysym) KeyToList(s.keysym);
        else TypeToList(typed);
        // A key that closed or reopened the list would make the following checks meaningless, so
        // the loop stops here.
        ASSERT_EQ(DropListWindow::Shown(), &list);
        EXPECT_EQ(list.Highlighted(), s.highlighted);
        // The highlight must lie in the rows on view, from FirstShown up to but not including
        // FirstShown + rows.
        EXPECT_LE(list.FirstShown(), s.highlighted);
        EXPECT_LT(s.highlighted, list.FirstShown() + rows);
    }
    EXPECT_TRUE(dlg.log.empty());
    // The highlight has moved many times, yet the dialog's selection is still the 2 from SetUp.
    EXPECT_EQ(List(kLong).GetCurSel(), 2);
}

TEST_F(DropLists, EnterPicksTheHighlightedEntryAsAClickOnItDoes) {
    struct Way {
        const char* name;
        int moves;              // Down presses before the pick
        unsigned long keysym;   // the key that picks; 0: a click on the entry
        unsigned state = 0;
    };
    // With no moves the entry already chosen is picked again, which has to notify just like a new
    // choice.
    const Way ways[] = {
        {"Enter", 1, XK_Return},
        {"click", 1, 0},
        {"Enter on the chosen entry", 0, XK_Return},
        {"click on the chosen entry", 0, 0},
        {"F4, which opened it", 1, XK_F4},
        {"Alt+Up", 1, XK_Up, Mod1Mask},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // Each way starts from entry 2 with an empty log, since the pick of the way before has
        // changed both.
        List(kLong).SetCurSel(2);
        dlg.log.clear();
        DropListWindow& list = Drop(kLong);
        for (int i = 0; i < w.moves; ++i) KeyToList(XK_Down);
        // The list opens with entry 2 highlighted, so one Down makes it 3.
        const int want = 2 + w.moves;
        if (w.keysym) KeyToList(w.keysym, w.state);
        else ClickInList(list.w() / 2, list.RowMiddle(want));
        EXPECT_EQ(DropListWindow::Shown(), nullptr);
        EXPECT_EQ(List(kLong).GetCurSel(), want);
        // Exactly these two, in this order, both seeing the new selection.
        const std::vector<CString> told{CString::Formatted("selchange %d", want), CString::Formatted("selendok %d", want)};
        EXPECT_EQ(dlg.log, told);
        // The widget keeps a value of its own, checked apart from the dialog's selection.
        auto* choice = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(Node(kLong)));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->value(), want);
    }
    EXPECT_TRUE(dlg.m_hWnd && dlg.m_hWnd->visible) << "Enter went to the list, not the dialog";
}

TEST_F(DropLists, EscapeOrAClickBesideTheListClosesItAndChangesNothing) {
    struct Way {
        const char* name;
        // A plain function pointer, so the lambdas can't capture anything and get the fixture and
        // the list as arguments.
        void (*close)(DropLists& t, DropListWindow& list);
    };
    // ClickInList takes points relative to the list, also outside it: w + 60 is to the right of
    // the list. The box's middle is turned from screen to list coordinates by taking off the
    // list's origin, which gives a negative y because the list hangs below its box.
    const Way ways[] = {
        {"Escape", [](DropLists&, DropListWindow&) { KeyToList(XK_Escape); }},
        {"a click on the dialog", [](DropLists&, DropListWindow& list) { ClickInList(list.w() + 60, list.h() / 2); }},
        {"a click on the list's box",
         [](DropLists& t, DropListWindow& list) {
             const ScreenRect box = ControlOnScreen(t.Node(kLong));
             ClickInList(box.x + box.w / 2 - list.x(), box.y + box.h / 2 - list.y());
         }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        DropListWindow& list = Drop(kLong);
        // Two Downs move the highlight to 4, so a selection still at 2 shows that closing threw
        // the move away.
        KeyToList(XK_Down);
        KeyToList(XK_Down);
        w.close(*this, list);
        EXPECT_EQ(DropListWindow::Shown(), nullptr);
        EXPECT_EQ(List(kLong).GetCurSel(), 2);
        EXPECT_TRUE(dlg.log.empty());
        EXPECT_TRUE(dlg.m_hWnd && dlg.m_hWnd->visible) << "Escape went to the list, not the dialog";
        EXPECT_EQ(Fl::focus(), fltkui::WidgetOf(Node(kLong))) << "the list's box keeps the focus";
    }
}

TEST_F(DropLists, TheWheelAndTheScrollBarScrollTheEntries) {
    DropListWindow& list = Drop(kLong);
    // The highest row that can be the first on view, with the last entry on the bottom row.
    const int last = list.Count() - list.RowsInView();
    ASSERT_EQ(list.FirstShown(), 0);
    // One notch is three rows, so 1 and then 2 notches give 3 and 9. Twenty would be 60 rows, more
    // than there are entries, and stop at last.
    WheelInList(1);
    EXPECT_EQ(list.FirstShown(), 3);
    WheelInList(2);
    EXPECT_EQ(list.FirstShown(), 9);
    WheelInList(20);
    EXPECT_EQ(list.FirstShown(), last) << "no further than the last entry's row";
    WheelInList(-1);
    EXPECT_EQ(list.FirstShown(), last - 3);
    EXPECT_EQ(list.Highlighted(), 2) << "the wheel scrolls, it does not choose";
    WheelInList(-20);
    EXPECT_EQ(list.FirstShown(), 0);

    // The bar's lower arrow, then its slider dragged to the end.
    const Fl_Scrollbar& bar = list.Bar();
    // The arrow is taken as a square at the bar's lower end, so half the bar's width up from the
    // bottom is its middle.
    ClickInList(bar.x() + bar.w() / 2, bar.y() + bar.h() - bar.w() / 2);
    EXPECT_EQ(list.FirstShown(), 1);
    EXPECT_EQ(bar.value(), 1);
    // RowMiddle takes the entry's index, not its place on view: entry 4 is picked although the
    // first row now shows entry 1.
    ClickInList(list.w() / 2, list.RowMiddle(4));
    EXPECT_EQ(List(kLong).GetCurSel(), 4) << "a click on an entry scrolled into view picks it";
}

// The left button pressed, the pointer moved with it held, or the button let go, at a point of
// the screen: an X event to the top-level window of a control, as the server hands it on.
void Pointer(int type, const WndState& ctl, int sx, int sy) {
    Fl_Window* top = fltkui::WidgetOf(ctl)->window();
    while (top->window()) top = top->window();
    XEvent ev{};
    ev.type = type;
    XButtonEvent& b = ev.xbutton;  // a motion event has the same first fields
    b.window = fl_xid(top);
    b.root = RootWindow(fl_display, fl_screen);
    b.x_root = sx;
    b.y_root = sy;
    // The event carries the point twice, from the screen's corner and from the window's, and the
    // two must agree.
    b.x = sx - top->x();
    b.y = sy - top->y();
    b.same_screen = True;
    if (type == MotionNotify) {
        // X reports the buttons as they were just before the event, so the left button is in the
        // state for a motion and a release but not for the press that puts it down.
        ev.xmotion.state = Button1Mask;
    } else {
        b.button = Button1;
        b.state = type == ButtonRelease ? Button1Mask : 0;
    }
    // With no event mask the event goes to the client that created the window, here the test
    // itself. It is flushed and handled at once, so the caller can check the result straight
    // after.
    XSendEvent(fl_display, fl_xid(top), False, NoEventMask, &ev);
    XFlush(fl_display);
    HandleSent();
}

TEST_F(DropLists, APressOnTheBoxDraggedOntoAnEntryPicksItWhenLetGo) {
    const ScreenRect box = ControlOnScreen(Node(kLong));
    // The press alone opens the list, while the button is still held.
    Pointer(ButtonPress, Node(kLong), box.x + box.w / 2, box.y + box.h / 2);
    DropListWindow* list = DropListWindow::Shown();
    ASSERT_NE(list, nullptr);
    // Entry 1 in screen coordinates, as Pointer wants them: the list's origin plus a point inside
    // it.
    const int x = list->x() + list->w() / 2, y = list->y() + list->RowMiddle(1);
    Pointer(MotionNotify, Node(kLong), x, y);
    EXPECT_EQ(list->Highlighted(), 1);
    Pointer(ButtonRelease, Node(kLong), x, y);
    // One press, drag and release does the whole pick, with the same two notifications as a click
    // on an entry.
    EXPECT_EQ(DropListWindow::Shown(), nullptr);
    EXPECT_EQ(List(kLong).GetCurSel(), 1);
    EXPECT_EQ(dlg.log, (std::vector<CString>{"selchange 1", "selendok 1"}));
}

TEST_F(DropLists, KeysOpenTheListInFocus) {
    auto* choice = fltkui::WidgetOf(Node(kLong));
    // In a combo the keyboard focus is on the input inside it, so the keys are sent there, while
    // the list must name the combo itself as its control.
    auto* combo = dynamic_cast<fltkui::ComboEdit*>(fltkui::WidgetOf(Node(kCombo)));
    ASSERT_NE(combo, nullptr);
    struct Opening {
        const char* name;
        Fl_Widget* focus;
        unsigned long keysym;
        unsigned state;
    };
    for (const Opening& o : {Opening{"space", choice, XK_space, 0}, Opening{"F4", choice, XK_F4, 0},
                             Opening{"Alt+Down", choice, XK_Down, Mod1Mask}, Opening{"F4 in a combo", combo->input, XK_F4, 0},
                             Opening{"Alt+Down in a combo", combo->input, XK_Down, Mod1Mask}}) {
        SCOPED_TRACE(o.name);
        Fl::focus(o.focus);
        // Each opening is closed again with Escape below, so the next one starts with no list
        // shown.
        PressKeyIn(WindowOf(dlg), o.keysym, o.state);
        DropListWindow* list = DropListWindow::Shown();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Control(), o.focus == choice ? choice : combo);
        KeyToList(XK_Escape);
    }
    EXPECT_TRUE(dlg.log.empty());
}

TEST_F(DropLists, AComboDropsUnderItsEditWithItsTextHighlightedAndTakesThePick) {
    dlg.SetDlgItemText(kCombo, "9600");
    DropListWindow& list = Drop(kCombo);
    const ScreenRect box = ControlOnScreen(Node(kCombo));
    EXPECT_TRUE(DropsInPlace(Node(kCombo), list));
    EXPECT_EQ(list.x(), box.x) << "under the edit, not only the button";
    // The text is looked up among the entries: "9600" is the fourth, index 3. One Down then makes
    // it "19200".
    EXPECT_EQ(list.Highlighted(), 3);
    KeyToList(XK_Down);
    KeyToList(XK_Return);
    EXPECT_EQ(DropListWindow::Shown(), nullptr);
    CString text;
    dlg.GetDlgItemText(kCombo, text);
    EXPECT_EQ(text, "19200");
    // The pick must reach the visible input as well as the dialog's text.
    EXPECT_EQ(std::string(static_cast<fltkui::ComboEdit*>(fltkui::WidgetOf(Node(kCombo)))->input->value()), "19200");
    EXPECT_EQ(dlg.log, (std::vector<CString>{"combo 19200"}));

    // Text that is no entry: nothing highlighted, Down starts at the first; Escape keeps the text.
    dlg.SetDlgItemText(kCombo, "300");
    DropListWindow& again = Drop(kCombo);
    // -1 stands for no highlight, as with a list where nothing is chosen.
    EXPECT_EQ(again.Highlighted(), -1);
    KeyToList(XK_Down);
    EXPECT_EQ(again.Highlighted(), 0);
    KeyToList(XK_Escape);
    dlg.GetDlgItemText(kCombo, text);
    EXPECT_EQ(text, "300");
}

TEST_F(DropLists, NewEntriesOrAClosedDialogCloseTheOpenList) {
    Drop(kLong);
    // Changing the entries while the list is down would leave it showing old rows, so it has to
    // close.
    List(kLong).AddString("D0");
    EXPECT_EQ(DropListWindow::Shown(), nullptr);
    Drop(kCombo);
    // Destroyed with the list still open: the list must go together with its control.
    dlg.DestroyWindow();
    HandleSent();
    EXPECT_EQ(DropListWindow::Shown(), nullptr);
    // A grab left behind would keep sending the program's events to a list that is gone.
    EXPECT_EQ(Fl::grab(), nullptr);
}

}  // namespace
