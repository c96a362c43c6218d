// Reading screenshots of the test dialogs: where a control lies in its
// top-level window and how much it drew there.
#pragma once

#include "platform/fltk/fltkbackend.h"

class Fl_Window;
#include "platform/rect.h"

// A node's rectangle in the coordinates of its top-level window.
CRect RectInTopLevel(const WndState& wnd);

struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

Rgb PixelAt(const fltkui::Screenshot& shot, int x, int y);
// The colour most pixels have.
Rgb MostCommonColor(const fltkui::Screenshot& shot);

// Pixels inside `area` that differ clearly from `background`, and the box they span.
struct Ink {
    int count = 0;
    CRect extent;
};
Ink InkIn(const fltkui::Screenshot& shot, const CRect& area, Rgb background);

// What the screen shows in a rectangle of root coordinates (the window manager's frames and
// every window over it included), clipped to the screen; false when nothing of it lies there.
bool CaptureScreen(int x, int y, int w, int h, fltkui::Screenshot& shot);

// Handles events until a shown window is mapped and viewable, for five seconds at most (a
// window manager maps it when it has framed it); false when it is not by then.
bool AwaitViewable(Fl_Window* win);
