/*
 * Both functions fill a press and then a release event and send them to the window's own X id, so
 * the window must already be shown.
 */
#include "tests/guisupport/xevents.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>

void SendClick(Fl_Window* win, int x, int y, const std::function<void()>& between) {
    for (int type : {ButtonPress, ButtonRelease}) {
        XEvent ev{};
        ev.xbutton.type = type;
        ev.xbutton.window = fl_xid(win);
        ev.xbutton.root = RootWindow(fl_display, fl_screen);
        ev.xbutton.x = x;
        ev.xbutton.y = y;
        ev.xbutton.x_root = win->x() + x;
        ev.xbutton.y_root = win->y() + y;
        ev.xbutton.button = Button1;
        ev.xbutton.same_screen = True;
        // X reports the buttons held just before the event: none at the press, the left one at the
        // release.
        ev.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        XSendEvent(fl_display, fl_xid(win), False, NoEventMask, &ev);
        // Xlib buffers requests; without the flush, `between` could pump before the event has
        // left.
        XFlush(fl_display);
        if (between) between();
    }
}

void SendKeysym(Fl_Window* win, unsigned long keysym, const std::function<void()>& between) {
    for (int type : {KeyPress, KeyRelease}) {
        XEvent ev{};
        ev.xkey.type = type;
        ev.xkey.display = fl_display;
        ev.xkey.window = fl_xid(win);
        ev.xkey.root = RootWindow(fl_display, fl_screen);
        ev.xkey.time = CurrentTime;
        // The state stays 0, so a keysym that needs Shift arrives as its unshifted key.
        ev.xkey.keycode = XKeysymToKeycode(fl_display, static_cast<KeySym>(keysym));
        ev.xkey.same_screen = True;
        XSendEvent(fl_display, fl_xid(win), False, NoEventMask, &ev);
        XFlush(fl_display);
        if (between) between();
    }
}
