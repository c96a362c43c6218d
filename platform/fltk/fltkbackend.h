// The FLTK backend: real windows for the window model. The program's main()
// calls InstallFltkBackend() before it creates any window.
#pragma once

#include <vector>

#include "platform/wnd.h"

class Fl_Widget;

// Opens the display, sets up the CJK font and installs the backend.
void InstallFltkBackend();

namespace fltkui {

// The FLTK widget that mirrors a window or control, or null.
Fl_Widget* WidgetOf(const WndState& wnd);

// Makes the event loop's current wait end soon; for FLTK timeout callbacks that change what a
// modal loop waits for.
void WakeLoop();

// Handles every pending event (drawing included) without waiting for new ones.
void PumpEvents();

// What a top-level window shows, as RGB rows from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};
// Draws the window (a shown top-level one) and reads back its pixels; false when it is not shown.
bool CaptureWindow(const WndState& top, Screenshot& shot);

} // namespace fltkui
