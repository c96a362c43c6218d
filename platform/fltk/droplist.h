// The dropped list of a drop-down list or a drop-down combo: a window of its own under the
// control (above it when there is no room below), as high as the control's drop height, its
// entries' height or the room the screen's work area leaves, whichever is least, with a scroll
// bar when the entries do not fit. It takes the mouse (a click on an entry, a press on the
// control dragged onto an entry and let go, the wheel, the bar) and the keys (arrows,
// PageUp/PageDown, Home/End, an entry's first letter; Enter, F4 or Alt+Up to pick, Escape to
// close). Only a pick reaches the control; closing changes nothing. A click beside the list
// closes it and does nothing else.
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Scrollbar.H>

#include <functional>
#include <string>
#include <vector>

#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/screenfit.h"

namespace fltkui {

// Where a widget is on the screen.
ScreenRect OnScreen(const Fl_Widget& w);

// Where a dropped list (or a colour button's palette) goes for a control at `control` (screen coordinates) on a work area:
// `width` wide from the control's left edge (moved left to stay inside the area), below the
// control when `wanted` pixels fit there, else on the side with more room; as high as
// `wanted` or that side's room, whichever is less.
struct DropPlace {
    ScreenRect rect;
    bool above = false;
};
DropPlace PlaceDropList(const ScreenRect& control, const ScreenRect& area, int width, int wanted);

class DropListWindow : public Fl_Double_Window {
public:
    // What the list shows and where: `control` is the whole control (a combo's edit and
    // button together), `current` the entry highlighted first (-1 none), `dropHeight` the
    // control's drop height in pixels. `pick` runs with the entry picked, after the list closed.
    struct Request {
        Fl_Widget* control = nullptr;
        std::vector<std::string> texts;  // UTF-8, shown as they are
        int current = -1;
        int dropHeight = 0;
        Fl_Font font = FL_HELVETICA;
        Fl_Fontsize size = 12;
        bool buttonHeld = false;  // opened by a press of the mouse that is still held
        std::function<void(int)> pick;
    };
    // Opens the list (closing any other one first).
    static void Open(Request request);
    // The list open now, null when none is.
    static DropListWindow* Shown();
    // Closes the list of `control` if it is open, nothing picked.
    static void CloseFor(const Fl_Widget* control);

    // Closes the list, nothing picked.
    void Close();

    const Fl_Widget* Control() const { return m_control; }
    int Count() const { return static_cast<int>(m_texts.size()); }
    int Highlighted() const { return m_highlight; }
    int FirstShown() const { return m_first; }
    int RowHeight() const { return m_rowHeight; }
    // Rows wholly in view.
    int RowsInView() const;
    bool Scrolls() const { return m_bar->visible() != 0; }
    bool OpensAbove() const { return m_above; }
    const Fl_Scrollbar& Bar() const { return *m_bar; }
    // The middle of entry `index` in the window's coordinates (it must be in view).
    int RowMiddle(int index) const;

    int handle(int event) override;
    void draw() override;

private:
    DropListWindow(Request& r, const DropPlace& place, int rowHeight, int entriesHeight);
    ~DropListWindow() override;
    static void OnBar(Fl_Widget* bar, void* self);

    int RowAt(int y) const;   // the entry at a height of the window, -1 for none
    bool InRows(int x, int y) const;
    void Highlight(int index);  // and scrolls it into view
    void ScrollTo(int first);
    void Pick(int index);
    int Key();
    int NextByLetter(const char* typed) const;

    Fl_Widget* m_control;
    Fl_Widget_Tracker m_alive;
    std::vector<std::string> m_texts;
    std::function<void(int)> m_pick;
    Fl_Font m_font;
    Fl_Fontsize m_size;
    int m_rowHeight;
    int m_highlight;
    int m_first = 0;
    bool m_above;
    bool m_buttonHeld;     // the press that opened the list is not let go yet
    bool m_pressedInRows = false;
    bool m_draggedIn = false;  // that press was dragged onto the entries
    bool m_barPressed = false;
    bool m_closed = false;
    Fl_Scrollbar* m_bar;
};

// Drop-down list: FLTK's choice, whose entries open in a DropListWindow. A click, the space
// bar, F4 and Alt+Down open it.
class DropChoice : public Fl_Choice {
public:
    DropChoice(int x, int y, int w, int h);
    ~DropChoice() override;
    MenuItems items;
    int dropHeight = 0;  // pixels
    int handle(int event) override;

private:
    void Drop(bool buttonHeld);
};

// Opens a combo's entries under it: the entry its edit holds is highlighted.
void DropCombo(ComboEdit& combo, bool buttonHeld);

// F4 and Alt+Down, which open a dropped list.
bool IsDropKey();

} // namespace fltkui
