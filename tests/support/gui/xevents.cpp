/*
 * Sends made-up key and button events to one FLTK window through the X server, which returns them
 * to this program's own connection for FLTK to dispatch. Keys, characters, clicks and wheel turns
 * all end in two helpers, one for a key code and one for a mouse button, and each sends a press,
 * then a release, and runs the caller's callback after both. Characters outside ASCII borrow an
 * unused key code, which is remapped for each one and cleared at the end. HandleSent drains the
 * queue between events, while BellCount listens on a second connection. The calls need fl_display
 * open and the window already shown.
 */
#include "tests/support/gui/xevents.h"

#include <FL/Fl.H>
#include <FL/fl_utf8.h>

#include <cstdlib>

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>
#include <X11/XKBlib.h>

namespace {

void SendKeycode(Fl_Window* win, unsigned keycode, unsigned state, const std::function<void()>& between) {
    for (int type : {KeyPress, KeyRelease}) {
        XEvent ev{};
        ev.xkey.type = type;
        ev.xkey.display = fl_display;
        ev.xkey.window = fl_xid(win);
        ev.xkey.root = RootWindow(fl_display, fl_screen);
        ev.xkey.time = CurrentTime;
        ev.xkey.keycode = keycode;
        ev.xkey.state = state;
        ev.xkey.same_screen = True;
        // With an empty event mask the server delivers to the client that created the window,
        // whatever events it selected.
        XSendEvent(fl_display, fl_xid(win), False, NoEventMask, &ev);
        // The flush pushes the request out but does not wait, so without a callback the release
        // may leave before the press has been handled.
        XFlush(fl_display);
        if (between) between();
    }
}

// Button `button` pressed and released at (x, y) of the window.
void SendButton(Fl_Window* win, int x, int y, unsigned button, const std::function<void()>& between) {
    for (int type : {ButtonPress, ButtonRelease}) {
        XEvent ev{};
        ev.xbutton.type = type;
        ev.xbutton.window = fl_xid(win);
        ev.xbutton.root = RootWindow(fl_display, fl_screen);
        ev.xbutton.x = x;
        ev.xbutton.y = y;
        // FLTK gives x() and y() as screen positions for a top-level window, so the root
        // coordinates hold for such windows.
        ev.xbutton.x_root = win->x() + x;
        ev.xbutton.y_root = win->y() + y;
        ev.xbutton.button = button;
        ev.xbutton.same_screen = True;
        // X puts into state the buttons that were down just before the event: none for a press,
        // the button itself for a release. Button 4 gives Button1Mask << 3, which is Button4Mask.
        ev.xbutton.state = type == ButtonRelease ? Button1Mask << (button - Button1) : 0;
        XSendEvent(fl_display, fl_xid(win), False, NoEventMask, &ev);
        XFlush(fl_display);
        if (between) between();
    }
}

// The keysym of a character (X gives Latin-1 its own code, the rest Unicode plus 0x1000000).
KeySym KeysymOf(unsigned codepoint) {
    // For example U+00E9 stays 0xE9, while U+4E2D becomes 0x1004E2D.
    return codepoint < 0x100 ? static_cast<KeySym>(codepoint) : static_cast<KeySym>(0x1000000 + codepoint);
}

// A key code no key of the keyboard uses.
KeyCode SpareKeycode() {
    int low = 0, high = 0;
    XDisplayKeycodes(fl_display, &low, &high);
    int per = 0;
    // The map is one flat array with `per` symbols for each key code from low on. With low 8 and
    // per 7, the symbols of key 10 start at index 14.
    KeySym* map = XGetKeyboardMapping(fl_display, static_cast<KeyCode>(low), high - low + 1, &per);
    KeyCode spare = 0;
    // Searches from the highest code down and leaves 0 when every code has a symbol; X key codes
    // start at 8, so 0 can stand for none.
    for (int kc = high; kc >= low && !spare; --kc) {
        bool unused = true;
        for (int j = 0; j < per; ++j)
            if (map[(kc - low) * per + j] != NoSymbol) unused = false;
        if (unused) spare = static_cast<KeyCode>(kc);
    }
    XFree(map);
    return spare;
}

void MapKey(KeyCode key, KeySym sym, const std::function<void()>& between) {
    // The same symbol with and without Shift, so the shift level makes no difference. NoSymbol in
    // both places empties the key again.
    KeySym syms[2] = {sym, sym};
    XChangeKeyboardMapping(fl_display, key, 2, syms, 1);
    // The round trip makes sure the server has the new map before a key event using it is sent.
    XSync(fl_display, False);
    if (between) between();  // the window learns the new map
}

}  // namespace

void HandleSent() {
    // Bounded, in case something draws itself without end.
    for (int quiet = 0, rounds = 0; quiet < 2 && rounds < 10000; ++rounds) {
        XSync(fl_display, False);
        // Each event or piece of damage restarts the count of quiet rounds. Two in a row are
        // needed because the flush of the first may send requests whose resulting events show up
        // only after the next XSync.
        if (XPending(fl_display) || Fl::damage()) {
            Fl::check();
            quiet = 0;
        } else {
            Fl::flush();
            ++quiet;
        }
    }
}

void SendClick(Fl_Window* win, int x, int y, const std::function<void()>& between) {
    SendButton(win, x, y, Button1, between);
}

void SendWheel(Fl_Window* win, int x, int y, int notches, const std::function<void()>& between) {
    // X reports the wheel as buttons, one press and release a notch: -3 sends three pairs of
    // button 4, and 0 sends nothing.
    for (int n = 0; n < std::abs(notches); ++n) SendButton(win, x, y, notches > 0 ? Button5 : Button4, between);
}

void SendKeysym(Fl_Window* win, unsigned long keysym, const std::function<void()>& between, unsigned state) {
    // Shift is not worked out here: a symbol on a key's shifted level needs ShiftMask from the
    // caller. The keysym must be on the current keyboard, as the lookup gives 0 for others.
    SendKeycode(win, XKeysymToKeycode(fl_display, static_cast<KeySym>(keysym)), state, between);
}

void TypeCharacters(Fl_Window* win, const std::string& utf8, const std::function<void()>& between) {
    KeyCode spare = 0;
    const char* p = utf8.c_str();
    const char* end = p + utf8.size();
    while (p < end) {
        int len = 0;
        const unsigned cp = fl_utf8decode(p, end, &len);
        // Moves on by at least one byte, so the loop ends whatever the decoder reports.
        p += len > 0 ? len : 1;
        const KeySym sym = KeysymOf(cp);
        // Only ASCII goes through the keyboard's own keys. Other characters take the spare key
        // even on a layout that has them.
        if (KeyCode key = XKeysymToKeycode(fl_display, sym); key && cp < 0x80) {
            // The key that gives it, shifted when it is the key's second symbol ('A', '-' is not).
            const unsigned state = XkbKeycodeToKeysym(fl_display, key, 0, 0) == sym ? 0 : ShiftMask;
            SendKeycode(win, key, state, between);
            continue;
        }
        // Looked up at the first character that needs it and kept for the rest of the call, so
        // plain ASCII text leaves the keyboard map alone. Without a free key code, typing stops at
        // this character.
        if (!spare) spare = SpareKeycode();
        if (!spare) return;
        // The callback also runs after the remapping, so such a character calls it three times:
        // map, press and release.
        MapKey(spare, sym, between);
        SendKeycode(win, spare, 0, between);
    }
    // Empties the key code, which lets a later call find it unused; this runs the callback once
    // more.
    if (spare) MapKey(spare, NoSymbol, between);
}

BellCount::BellCount() {
    // A connection of its own keeps the bell events out of the queue that FLTK reads and empties.
    m_display = XOpenDisplay(nullptr);
    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!m_display || !XkbQueryExtension(m_display, &opcode, &m_xkbEvent, &error, &major, &minor)) {
        m_xkbEvent = -1;
        return;
    }
    XkbSelectEvents(m_display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(m_display, False);
}

BellCount::~BellCount() {
    if (m_display) XCloseDisplay(m_display);
}

int BellCount::Rung() {
    if (!m_display || m_xkbEvent < 0) return -1;
    XSync(fl_display, False);   // this program's bells reached the server
    XSync(m_display, False);    // and what it told of them reached this connection
    while (XPending(m_display)) {
        XEvent ev;
        XNextEvent(m_display, &ev);
        // All XKB events share one event type, found at run time; the kind is in xkb_type.
        if (ev.type == m_xkbEvent && reinterpret_cast<XkbAnyEvent*>(&ev)->xkb_type == XkbBellNotify) ++m_rung;
    }
    // The total is never reset, so a test compares two readings: 2 before and 3 after mean one new
    // bell. A result of -1 means that bells cannot be counted here.
    return m_rung;
}
