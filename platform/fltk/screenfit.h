// Top-level windows on the screen: each is placed inside the screen's work area with room for
// the window manager's frame (the title bar stays reachable); one larger than that area is
// made smaller and its content scrolls. Controls keep the positions the program gives them.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Scroll.H>
#include <FL/Fl_Window.H>

namespace fltkui {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// What the window manager's frame adds around a window's client area.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where a top-level window with content of w x h goes: its client rectangle and whether its
// content scrolls (then the rectangle has room for the scroll bars where it can).
struct Placement {
    ScreenRect rect;
    bool scrolls = false;
};

// Places content of w x h at (x, y), or centred, so that the window and its frame lie inside
// `area`; `bar` is the width of a scroll bar.
Placement PlaceInArea(const ScreenRect& area, const FrameMargins& frame, int x, int y, int w, int h, bool centred,
                      int bar);

// Whether a window manager runs on the display (opened if it is not yet).
bool WindowManagerRuns();
// The work area of the screen that holds (x, y), or of the main screen for a centred window.
ScreenRect WorkArea(int x, int y, bool centred);
// The frame the window manager draws around top-level windows: measured on a shown window,
// else a typical title bar and border; none without a window manager.
FrameMargins WindowFrame();

// Moves a window of w x h (its client area) so that it and its frame lie inside the work area.
void KeepOnScreen(int& x, int& y, int w, int h);
// The largest client area a top-level window can have on the screen that holds (x, y): its work
// area less the window manager's frame.
ScreenRect ClientRoom(int x, int y);

// Holds a top-level window's controls when the window is smaller than its content: scroll bars
// where needed and the mouse wheel. At scroll position (0, 0) the controls sit where the
// program placed them.
class ScrollFrame : public Fl_Scroll {
public:
    ScrollFrame(int w, int h, int contentW, int contentH);
    void SetContentSize(int w, int h);
    int ContentWidth() const { return m_extent->w(); }
    int ContentHeight() const { return m_extent->h(); }
    // The part of the frame that shows content (without the scroll bars), in window coordinates.
    ScreenRect View();
    int handle(int event) override;
    // Scrolls by the mouse wheel's turn; 0 when that way does not scroll.
    int Wheel();

private:
    Fl_Box* m_extent;  // spans the whole content, so the margins round the controls scroll too
};

// The scroll frame of a top-level window, null while its content fits.
ScrollFrame* ScrollFrameOf(Fl_Widget* window);
// The group a window's controls go in: its scroll frame, or the window itself.
Fl_Group* ContentGroup(Fl_Group* container);
// Where the program's (0, 0) of a container's controls is in FLTK coordinates (moved by scrolling).
void ContentOrigin(Fl_Group* container, int& dx, int& dy);

// Sizes and places a top-level window whose content is w x h at (x, y), or centred; gives it a
// scroll frame when the content does not fit the screen.
void FitToScreen(Fl_Window& win, int x, int y, int w, int h, bool centred);

} // namespace fltkui
