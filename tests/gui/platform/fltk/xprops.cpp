/*
 * Asks the X server for a window's properties and size hints over FLTK's connection, so the window
 * must have been shown first.
 */
#include "xprops.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

std::vector<long> WindowProperty(Fl_Window* win, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> out;
    // Reads from the start of the property, 16 items at most; a longer one is cut there.
    if (XGetWindowProperty(fl_display, fl_xid(win), XInternAtom(fl_display, name, False), 0, 16, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib delivers format 32 items as C longs even where a long has 64 bits.
        const long* items = reinterpret_cast<const long*>(data);
        out.assign(items, items + count);
    }
    if (data) XFree(data);
    return out;
}

long AtomOf(const char* name) { return static_cast<long>(XInternAtom(fl_display, name, False)); }

bool FixedSize(Fl_Window* win) {
    XSizeHints hints{};
    long supplied = 0;
    // A window without hints counts as resizable.
    if (!XGetWMNormalHints(fl_display, fl_xid(win), &hints, &supplied)) return false;
    return (hints.flags & PMinSize) && (hints.flags & PMaxSize) && hints.min_width == hints.max_width &&
           hints.min_height == hints.max_height;
}
