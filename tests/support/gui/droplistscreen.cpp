/*
 * Opens dropped lists with X events and checks where they appear. ClickToDrop finds the point to
 * click from the control's widget, and the key, typing, click and wheel helpers then address
 * whichever list is open at that moment. DropsInPlace works out the expected place and size on its
 * own and compares the list with them. The two walkers combine these steps for the controls of a
 * window and for the pages of a sheet. CaptureScreen stands apart and reads the root window's
 * pixels.
 */
#include "tests/support/gui/droplistscreen.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>

#include "platform/fltk/nativewidgets.h"
#include "platform/textcodec.h"
#include "platform/propertysheet.h"
#include "platform/wnd.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

using fltkui::DropListWindow;
using fltkui::ScreenRect;

// Pages and other inner windows are windows of their own, so the climb goes on until a window has
// no parent. The result is null for a widget that is in no window.
Fl_Window* TopOf(const Fl_Widget& w) {
    Fl_Window* win = w.window();
    while (win && win->window()) win = win->window();
    return win;
}

// A point of the screen in a top-level window's coordinates.
void IntoTop(const Fl_Window& top, int& x, int& y) {
    x -= top.x();
    y -= top.y();
}

// The list's events go to its control's top-level window, as the X server hands a grabbed
// pointer's events on; that window outlives the list, which a pick or Escape closes.
Fl_Window* ListEventsWindow() {
    DropListWindow* list = DropListWindow::Shown();
    // Null both when no list is open and when the open one has no control, so callers need a
    // single check.
    return list && list->Control() ? TopOf(*list->Control()) : nullptr;
}

// Where the operator clicks to drop the control's list: a combo's button, a list's middle.
void DropPoint(const WndState& ctl, Fl_Window*& top, int& x, int& y) {
    Fl_Widget* w = fltkui::WidgetOf(ctl);
    top = w ? TopOf(*w) : nullptr;
    // Leaves x and y as they were; the caller recognises the failure by the null top.
    if (!top) return;
    const ScreenRect r = ControlOnScreen(ctl);
    x = r.x + r.w / 2;
    y = r.y + r.h / 2;
    // For a combo at x 50 that is 100 wide with a 20 wide button this gives 50 + 100 - 10 = 140,
    // the middle of the button. The vertical middle serves both kinds.
    if (auto* combo = dynamic_cast<fltkui::ComboEdit*>(w)) x = r.x + combo->w() - combo->button->w() / 2;
    IntoTop(*top, x, y);
}

}  // namespace

// Adds up the offsets of the enclosing windows, because a widget's x and y are relative to its
// nearest window and only the top-level window's are relative to the screen. A control without a
// widget gives an empty rectangle.
ScreenRect ControlOnScreen(const WndState& ctl) {
    Fl_Widget* w = fltkui::WidgetOf(ctl);
    if (!w) return {};
    ScreenRect r{w->x(), w->y(), w->w(), w->h()};
    for (const Fl_Window* win = w->window(); win; win = win->window()) {
        r.x += win->x();
        r.y += win->y();
    }
    return r;
}

DropListWindow* ClickToDrop(const WndState& ctl) {
    Fl_Window* top = nullptr;
    int x = 0, y = 0;
    DropPoint(ctl, top, x, y);
    if (!top) return nullptr;
    SendClick(top, x, y, HandleSent);
    // Asks for the open list only after the click has been sent with HandleSent; a click that
    // opened nothing gives null.
    return DropListWindow::Shown();
}

void KeyToList(unsigned long keysym, unsigned state) {
    Fl_Window* win = ListEventsWindow();
    ASSERT_NE(win, nullptr) << "no list is open";
    SendKeysym(win, keysym, HandleSent, state);
}

void TypeToList(const std::string& utf8) {
    Fl_Window* win = ListEventsWindow();
    ASSERT_NE(win, nullptr) << "no list is open";
    TypeCharacters(win, utf8, HandleSent);
}

void ClickInList(int x, int y) {
    DropListWindow* list = DropListWindow::Shown();
    Fl_Window* win = ListEventsWindow();
    // Covers the list pointer too, because ListEventsWindow gives null whenever no list is shown.
    ASSERT_NE(win, nullptr) << "no list is open";
    // From the list's own coordinates to the screen's, then by IntoTop to those of the window that
    // receives the event.
    x += list->x();
    y += list->y();
    IntoTop(*win, x, y);
    SendClick(win, x, y, HandleSent);
}

void WheelInList(int notches) {
    DropListWindow* list = DropListWindow::Shown();
    Fl_Window* win = ListEventsWindow();
    ASSERT_NE(win, nullptr) << "no list is open";
    int x = list->x() + list->w() / 2, y = list->y() + list->h() / 2;
    IntoTop(*win, x, y);
    SendWheel(win, x, y, notches, HandleSent);
}

::testing::AssertionResult DropsInPlace(const WndState& ctl, const DropListWindow& list) {
    const ScreenRect c = ControlOnScreen(ctl);
    ScreenRect area;
    // The screen is chosen by the control's middle point, so a control that straddles two screens
    // is judged by the one holding its centre.
    Fl::screen_work_area(area.x, area.y, area.w, area.h, Fl::screen_num(c.x + c.w / 2, c.y + c.h / 2));
    const int border = 1;
    // The height at which the whole list shows without scrolling, with a border line at the top
    // and the bottom: 10 entries of 20 px need 202.
    const int entries = list.Count() * list.RowHeight() + 2 * border;
    // The node's rectangle carries the drop height, not the height of the closed control, which is
    // why the closed size comes from ControlOnScreen.
    const int drop = std::max(ctl.rect.Height(), list.RowHeight() + 2 * border);  // one row at least
    const int wanted = std::min(drop, entries);
    const int below = area.y + area.h - (c.y + c.h), above = c.y - area.y;
    // Opening above takes both conditions. With 120 wanted, 100 below and 500 above, the list goes
    // up at its full 120. With only 80 above it stays below and is cut to 100. Equal room on both
    // sides also means below.
    const bool up = wanted > below && above > below;
    const int height = std::min(wanted, up ? above : below);
    auto failure = [&] {
        return ::testing::AssertionFailure()
               << "control (" << c.x << "," << c.y << " " << c.w << "x" << c.h << "), drop height " << ctl.rect.Height()
               << ", " << list.Count() << " entries of " << list.RowHeight() << " px, work area (" << area.x << ","
               << area.y << " " << area.w << "x" << area.h << "); list (" << list.x() << "," << list.y() << " "
               << list.w() << "x" << list.h() << ")" << (list.Scrolls() ? " with a scroll bar" : "") << ": ";
    };
    if (list.OpensAbove() != up || list.y() != (up ? c.y - height : c.y + c.h))
        return failure() << "it should open " << (up ? "above" : "below") << " its control";
    if (list.h() != height) return failure() << "it should be " << height << " px high";
    if (list.x() < area.x || list.y() < area.y || list.x() + list.w() > area.x + area.w ||
        list.y() + list.h() > area.y + area.h)
        return failure() << "it leaves the work area";
    // The left edge may differ from the control's only when the list ends exactly at the work
    // area's right edge, having been pushed left to fit.
    if (list.w() < c.w || (list.x() != c.x && list.x() + list.w() != area.x + area.w))
        return failure() << "it should start at the control's left edge, at least as wide";
    // Compared with the list's real height, so a list cut by its drop height or by the room must
    // scroll: 202 px of entries in 120 px need the bar.
    if (list.Scrolls() != (entries > list.h())) return failure() << "the scroll bar is wrong";
    if (list.Scrolls()) {
        const Fl_Scrollbar& bar = list.Bar();
        // The bar's position is taken relative to the list window, hence the comparison with 0 and
        // the list's width and height.
        if (!bar.visible() || bar.x() < 0 || bar.y() < 0 || bar.x() + bar.w() > list.w() || bar.y() + bar.h() > list.h())
            return failure() << "the scroll bar is not inside the list";
    }
    return ::testing::AssertionSuccess();
}

// Uses EXPECT and continue because ASSERT needs a void function. The count it returns lets a
// caller notice that no list was opened at all.
int ExpectEveryListDropsInPlace(CWnd& wnd) {
    int opened = 0;
    if (!wnd.m_hWnd) return 0;
    for (const auto& c : wnd.m_hWnd->children) {
        if (c->kind != WndKind::ComboList && c->kind != WndKind::ComboEdit) continue;
        Fl_Widget* w = fltkui::WidgetOf(*c);
        // visible_r and active_r also look at the parents, so a control on a hidden or disabled
        // parent is passed over.
        if (!w || !c->IsShown() || !w->visible_r() || !w->active_r() || c->items.empty()) continue;
        SCOPED_TRACE("list " + std::to_string(c->id));
        // Selection and text are copied before the click, so that opening and cancelling can be
        // shown to leave both unchanged.
        const int sel = c->curSel;
        const CString text = c->text;
        // Where the window scrolls, the operator first brings the control into view.
        EXPECT_TRUE(WheelIntoView(*c));
        DropListWindow* list = ClickToDrop(*c);
        EXPECT_NE(list, nullptr);
        if (!list) continue;
        ++opened;
        EXPECT_EQ(list->Control(), w);
        EXPECT_EQ(list->Count(), static_cast<int>(c->items.size()));
        EXPECT_TRUE(DropsInPlace(*c, *list));
        KeyToList(XK_Escape);
        EXPECT_EQ(DropListWindow::Shown(), nullptr);
        EXPECT_EQ(c->curSel, sel);
        EXPECT_EQ(c->text, text);
    }
    // Undoes the scrolling WheelIntoView may have done, so the window is left at its top.
    WheelToTop(*wnd.m_hWnd);
    return opened;
}

int ExpectEverySheetListDropsInPlace(CPropertySheet& sheet) {
    int opened = 0;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        ClickTab(sheet, i);
        HandleSent();
        CPropertyPage* page = sheet.GetPage(i);
        EXPECT_EQ(sheet.GetActivePage(), page);
        // Without the page in front its controls cannot be clicked, so the walk ends here and the
        // count covers the pages before it.
        if (sheet.GetActivePage() != page) break;
        SCOPED_TRACE("page " + std::to_string(i) + " \"" + platform::GbkToUtf8(page->GetCaption().GetString()) + "\"");
        opened += ExpectEveryListDropsInPlace(*page);
    }
    return opened;
}

bool CaptureScreen(fltkui::Screenshot& shot) {
    HandleSent();
    Window root = RootWindow(fl_display, fl_screen);
    XWindowAttributes a{};
    if (!XGetWindowAttributes(fl_display, root, &a)) return false;
    // AllPlanes with ZPixmap makes XGetPixel return whole pixel values. The image belongs to this
    // function until XDestroyImage.
    XImage* image = XGetImage(fl_display, root, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    shot.width = a.width;
    shot.height = a.height;
    shot.rgb.assign(static_cast<size_t>(shot.width) * shot.height * 3, 0);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // Three bytes per pixel, row by row: in a picture 1366 wide, pixel (2, 1) starts at
            // (1366 + 2) * 3 = 4104.
            unsigned char* out = &shot.rgb[(static_cast<size_t>(y) * shot.width + x) * 3];
            // Relies on a screen whose pixels hold red, green and blue in bytes from the high end
            // down: 0xFF8040 becomes 255, 128, 64.
            out[0] = static_cast<unsigned char>(p >> 16);
            out[1] = static_cast<unsigned char>(p >> 8);
            out[2] = static_cast<unsigned char>(p);
        }
    XDestroyImage(image);
    return true;
}
