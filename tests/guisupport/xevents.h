// X events sent to a shown FLTK window the way the X server delivers the user's: FLTK reads
// them from its connection and handles them as real input.
#pragma once

#include <FL/Fl_Window.H>

#include <functional>

// A click of the left button at (x, y) of the window; `between` runs after the press and after
// the release (to let the window handle each), else both go at once.
void SendClick(Fl_Window* win, int x, int y, const std::function<void()>& between = {});
// A key (an X keysym) pressed and released, `between` as above.
void SendKeysym(Fl_Window* win, unsigned long keysym, const std::function<void()>& between = {});
