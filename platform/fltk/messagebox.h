// Message boxes drawn with FLTK: icon, text and the buttons of the MB_* type,
// modal, with a nested loop in which timers keep firing.
#pragma once

#include <functional>
#include <string>

#include <FL/Enumerations.H>

#include "platform/types.h"

class Fl_Window;

namespace fltkui {

struct MessageBoxParams {
    std::string text;     // UTF-8
    std::string caption;  // UTF-8
    UINT type = 0;        // MB_* bits
    Fl_Window* owner = nullptr;  // centred over it when shown
    Fl_Font font = 0;
    int fontSize = 12;
};

// Shows the box and returns the button pressed (IDOK...). `pump` runs one
// round of the event loop.
int RunMessageBox(const MessageBoxParams& params, const std::function<void()>& pump);

} // namespace fltkui
