/*
 * Fits top-level windows and their window manager frame into the work area of an X11 screen.
 * FitToScreen takes the area from WorkArea and the margins from WindowFrame, lets PlaceInArea
 * compute the client rectangle, and moves the window's controls into a ScrollFrame when they do
 * not fit. KeepOnScreen uses the same computation for the position alone. ScrollFrameOf looks for
 * the frame only in the window's first child, so the frame has to stay there.
 */
#include "platform/fltk/screenfit.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <string>

namespace fltkui {
namespace {

// A frame as window managers commonly draw it, for when no shown window tells its own.
constexpr FrameMargins kTypicalFrame{6, 32, 6, 6};

// The frame extents the window manager set on a shown top-level window.
bool FrameOf(Fl_Window& win, FrameMargins& m) {
    // The window must already be shown, since fl_xid needs its X window.
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom extents = XInternAtom(fl_display, "_NET_FRAME_EXTENTS", False);
    bool ok = XGetWindowProperty(fl_display, fl_xid(&win), extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                                 &after, &data) == Success &&
              data && format == 32 && count == 4;
    if (ok) {
        const auto* v = reinterpret_cast<const long*>(data);  // format 32 arrives as longs
        // The property lists left, right, top, bottom, but FrameMargins goes left, top, right,
        // bottom: 4, 5, 28, 6 becomes {4, 28, 5, 6}.
        m = {static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3])};
        // A frame with no top edge is not taken as a measurement; WindowFrame then tries the next
        // window.
        ok = m.top > 0;
    }
    // Xlib can return a buffer even when the type or count did not match, so it is freed on both
    // outcomes.
    if (data) XFree(data);
    return ok;
}

} // namespace

bool WindowManagerRuns() {
    fl_open_display();
    // By the ICCCM a window manager owns the selection WM_Sn of its screen, WM_S0 for screen 0.
    const std::string selection = "WM_S" + std::to_string(fl_screen);
    if (XGetSelectionOwner(fl_display, XInternAtom(fl_display, selection.c_str(), False)) != None) return true;
    // Managers that claim no selection still name themselves on the root window.
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom check = XInternAtom(fl_display, "_NET_SUPPORTING_WM_CHECK", False);
    const bool named = XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data) == Success &&
                       data && count == 1;
    if (data) XFree(data);
    return named;
}

// With an area of 1024 x 768 at (0, 0), the frame {6, 32, 6, 6} and a 16 pixel bar, the room is
// 1012 x 730. Content of 500 x 800 needs only the vertical bar and gets 516 x 730. Content of 1005
// x 800 becomes 1021 wide with that bar, so it needs the horizontal one too and gets 1012 x 730.
Placement PlaceInArea(const ScreenRect& area, const FrameMargins& frame, int x, int y, int w, int h, bool centred,
                      int bar) {
    const int left = area.x + frame.left, top = area.y + frame.top;
    const int room_w = std::max(1, area.w - frame.left - frame.right);
    const int room_h = std::max(1, area.h - frame.top - frame.bottom);
    bool vertical = h > room_h, horizontal = w > room_w;
    int ww = w + (vertical ? bar : 0), wh = h + (horizontal ? bar : 0);
    // One bar can take the room that makes the other needed.
    if (!horizontal && ww > room_w) {
        horizontal = true;
        wh += bar;
    }
    if (!vertical && wh > room_h) {
        vertical = true;
        ww += bar;
    }
    Placement p;
    p.scrolls = vertical || horizontal;
    // Capping the size at the room also keeps the upper bounds of the clamps below from falling
    // under their lower bounds.
    ww = std::min(ww, room_w);
    wh = std::min(wh, room_h);
    if (centred) {
        x = left + (room_w - ww) / 2;
        y = top + (room_h - wh) / 2;
    }
    p.rect = {std::clamp(x, left, left + room_w - ww), std::clamp(y, top, top + room_h - wh), ww, wh};
    return p;
}

ScreenRect WorkArea(int x, int y, bool centred) {
    ScreenRect a;
    if (centred) {
        a = {Fl::x(), Fl::y(), Fl::w(), Fl::h()};
    } else {
        Fl::screen_work_area(a.x, a.y, a.w, a.h, Fl::screen_num(x, y));
    }
    return a;
}

FrameMargins WindowFrame() {
    if (!WindowManagerRuns()) return {};
    FrameMargins m;
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
        if (!w->parent() && w->shown() && FrameOf(*w, m)) return m;
    return kTypicalFrame;
}

void KeepOnScreen(int& x, int& y, int w, int h) {
    // Only the position is used, so no bar width is needed; a window larger than the room ends up
    // at its top left corner.
    const Placement p = PlaceInArea(WorkArea(x, y, false), WindowFrame(), x, y, w, h, false, 0);
    x = p.rect.x;
    y = p.rect.y;
}

ScreenRect ClientRoom(int x, int y) {
    const ScreenRect area = WorkArea(x, y, false);
    const FrameMargins frame = WindowFrame();
    return {area.x + frame.left, area.y + frame.top, std::max(1, area.w - frame.left - frame.right),
            std::max(1, area.h - frame.top - frame.bottom)};
}

ScrollFrame::ScrollFrame(int w, int h, int contentW, int contentH) : Fl_Scroll(0, 0, w, h) {
    box(FL_FLAT_BOX);
    // The base constructor left this group open, so the box becomes its child by itself; end()
    // closes the group again.
    m_extent = new Fl_Box(0, 0, contentW, contentH);
    end();
}

void ScrollFrame::SetContentSize(int w, int h) {
    if (w == m_extent->w() && h == m_extent->h()) return;
    // Scrolling moves the children, so the extent box is brought back to its origin before it is
    // resized.
    scroll_to(0, 0);
    m_extent->resize(m_extent->x(), m_extent->y(), w, h);
    redraw();
}

ScreenRect ScrollFrame::View() {
    ScreenRect v;
    bbox(v.x, v.y, v.w, v.h);
    return v;
}

int ScrollFrame::handle(int event) {
    if (Fl_Scroll::handle(event)) return 1;
    // The wheel over the controls scrolls too, not only over the bars.
    return event == FL_MOUSEWHEEL ? Wheel() : 0;
}

int ScrollFrame::Wheel() {
    // A turn without a vertical part goes to the horizontal bar.
    Fl_Scrollbar& bar = Fl::event_dy() ? scrollbar : hscrollbar;
    return bar.visible() ? bar.handle(FL_MOUSEWHEEL) : 0;
}

ScrollFrame* ScrollFrameOf(Fl_Widget* window) {
    Fl_Group* g = window ? window->as_group() : nullptr;
    return g && g->children() > 0 ? dynamic_cast<ScrollFrame*>(g->child(0)) : nullptr;
}

Fl_Group* ContentGroup(Fl_Group* container) {
    if (ScrollFrame* frame = ScrollFrameOf(container)) return frame;
    return container;
}

void ContentOrigin(Fl_Group* container, int& dx, int& dy) {
    dx = dy = 0;
    if (auto* frame = dynamic_cast<ScrollFrame*>(container)) {
        // Scrolled down by 40 in a frame at y 0, the program's (0, 0) lies at y -40. For a
        // container that is no ScrollFrame the offset stays 0.
        dx = frame->x() - frame->xposition();
        dy = frame->y() - frame->yposition();
    }
}

void FitToScreen(Fl_Window& win, int x, int y, int w, int h, bool centred) {
    const Placement p = PlaceInArea(WorkArea(x, y, centred), WindowFrame(), x, y, w, h, centred, Fl::scrollbar_size());
    ScrollFrame* frame = ScrollFrameOf(&win);
    if (p.scrolls && !frame) {
        // With no group open, the new frame is not adopted by whichever one was being built;
        // win.add below makes the window its owner.
        Fl_Group::current(nullptr);
        frame = new ScrollFrame(win.w(), win.h(), w, h);
        frame->color(win.color());
        while (win.children() > 0) frame->add(win.child(0));  // keeps their order and places
        win.add(frame);
        // The window no longer scales what it holds; the frame takes its size.
        win.resizable(nullptr);
    }
    win.resize(p.rect.x, p.rect.y, p.rect.w, p.rect.h);
    // Dialogs keep the size the program gives them, or the part of it the screen holds.
    win.size_range(p.rect.w, p.rect.h, p.rect.w, p.rect.h);
    if (frame) {
        // A frame made once is kept when later content fits: it then just fills the window.
        frame->resize(0, 0, p.rect.w, p.rect.h);
        frame->SetContentSize(w, h);
    }
}

} // namespace fltkui
