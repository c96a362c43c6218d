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

// Shows the box and returns the button pressed (IDOK...); then the keyboard's focus is back in
// the owner. `pump` runs one round of the event loop. A text too long for the screen scrolls (a bar beside it, the mouse
// wheel, Page Up and Page Down) above the buttons, which stay in view.
int RunMessageBox(const MessageBoxParams& params, const std::function<void()>& pump);

// Where a box puts its parts (client coordinates) for a text of `lines` wrapped lines of lineH
// pixels, textW wide, with an icon or not and `buttons` buttons, when its client area may be at
// most roomH high; `bar` is the width of a scroll bar.
struct MessageBoxLayout {
    int w = 0, h = 0;                        // the client area
    int textX = 0, textY = 0, textW = 0, textH = 0;  // the part of the text shown
    int shownLines = 0;                      // lines shown at once
    bool scrolls = false;                    // the text has more lines: a bar beside it
    int barX = 0;                            // the bar, as high as the text shown
    int iconY = 0;                           // the icon, at the left margin
    int buttonX = 0, buttonY = 0;            // the row of buttons: its first one
};
MessageBoxLayout LayOutMessageBox(int textW, int lineH, int lines, bool icon, int buttons, int roomH, int bar);

// Tells the window manager that a shown window is a dialog, fixed in size, that can be moved
// and closed but neither minimised nor maximised (managers read the hints as they change).
void MarkAsDialog(Fl_Window* win);

} // namespace fltkui
