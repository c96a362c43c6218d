// X events sent to a shown FLTK window the way the X server delivers the user's: FLTK reads
// them from its connection and handles them as real input.
#pragma once

#include <FL/Fl_Window.H>

#include <functional>
#include <string>

// Lets this program handle all that was sent and draw what it changed, before the next key or
// click goes: the X server has had every request and FLTK has handled every event queued for it,
// until a round trip to the server brings no more. No fixed while is waited.
void HandleSent();

// A click of the left button at (x, y) of the window; `between` runs after the press and after
// the release (to let the window handle each), else both go at once.
void SendClick(Fl_Window* win, int x, int y, const std::function<void()>& between = {});
// The mouse wheel turned at (x, y) of the window, `notches` towards the user (down) when
// positive, away when negative; `between` after every press and release of X's wheel buttons.
void SendWheel(Fl_Window* win, int x, int y, int notches, const std::function<void()>& between = {});
// A key (an X keysym) pressed and released, `between` as above, with the modifiers of an X
// state mask held (ShiftMask, ControlMask).
void SendKeysym(Fl_Window* win, unsigned long keysym, const std::function<void()>& between = {}, unsigned state = 0);
// The characters of `utf8` typed one key each, `between` after every press and release. A
// character no key of the keyboard gives (Chinese) comes from a spare key given it meanwhile.
void TypeCharacters(Fl_Window* win, const std::string& utf8, const std::function<void()>& between = {});

// The bells rung on the display (by any program's XBell: a refused key's beep), counted from
// its making on as the X server tells a connection of its own.
class BellCount {
public:
    BellCount();
    BellCount(const BellCount&) = delete;
    BellCount& operator=(const BellCount&) = delete;
    ~BellCount();
    // Bells rung so far, those this program asked for included.
    int Rung();

private:
    struct _XDisplay* m_display = nullptr;
    int m_xkbEvent = -1;
    int m_rung = 0;
};
