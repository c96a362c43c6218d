// FLTK widgets that stand for the controls of the window model where FLTK
// has no widget of the same behaviour. Each knows its model node through
// user_data() (null once the node is gone) and reports input through
// platform/input.h.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Widget.H>

#include <array>
#include <string>
#include <vector>

#include "platform/fltk/screenfit.h"
#include "platform/types.h"

namespace fltkui {

// Top-level window or page: Enter and Esc not taken by a control go to the
// dialog as VK_RETURN / VK_ESCAPE; in a property sheet, Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PageDown and Ctrl+PageUp turn its pages.
class DialogWindow : public Fl_Double_Window {
public:
    DialogWindow(int x, int y, int w, int h);
    int handle(int event) override;
};

// Edit box. A multi-line edit leaves Enter to the dialog (Ctrl+Enter starts
// a new line), as dialog edits do, and every edit leaves the page keys to its
// property sheet. In focus, a single line (also a number field) shows a thin
// caret between characters, never over one. A paste puts in what platform::PastedEditText
// takes of it (a paste that is not UTF-8 beeps and changes nothing); a number field
// (FL_INT_INPUT, FL_FLOAT_INPUT) takes only a number. Every text field the backend shows, the
// toolkit dialogs' too, is one of these, so that each paste goes through that check.
class EditInput : public Fl_Input {
public:
    EditInput(int x, int y, int w, int h);
    int handle(int event) override;
    void draw() override;

private:
    int Paste();
};

// Static text: drawn as plain text (no label symbols), wrapped at the width
// between any two characters so Chinese text breaks too; a single line in a
// box lower than two lines is centred vertically.
class StaticText : public Fl_Widget {
public:
    StaticText(int x, int y, int w, int h);
    void SetText(std::string utf8);
    const std::string& Text() const { return m_text; }
    int alignment = 0;  // 0 left, 1 centre, 2 right
    int firstLine = 0;  // the wrapped line drawn at the top (lines above it scrolled away)
    Fl_Image* picture = nullptr;  // an icon static's image, drawn at the top left instead of text
    void draw() override;

private:
    std::string m_text;
};

// Group box: an engraved frame with its caption in the top edge.
class GroupFrame : public Fl_Widget {
public:
    GroupFrame(int x, int y, int w, int h);
    void SetText(std::string utf8);
    void draw() override;

private:
    std::string m_text;
};

// Entries of a drop-down, kept alive for the FLTK menu that points at them.
class MenuItems {
public:
    void Set(const std::vector<std::string>& utf8, Fl_Font font, int size);
    const Fl_Menu_Item* Menu() const { return m_items.data(); }
    int Count() const { return static_cast<int>(m_labels.size()); }
    // The entries as given (the menu's labels escape FLTK's marks).
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    std::vector<std::string> m_texts;
    std::vector<std::string> m_labels;
    std::vector<Fl_Menu_Item> m_items;
};

// Drop-down combo: a text edit with a button that opens the entries (platform/fltk/droplist.h),
// as do F4 and Alt+Down in the edit.
class ComboEdit : public Fl_Group {
public:
    ComboEdit(int x, int y, int w, int h);
    ~ComboEdit() override;
    EditInput* input;
    Fl_Menu_Button* button;
    MenuItems items;
    int dropHeight = 0;  // pixels
    void resize(int x, int y, int w, int h) override;
    int handle(int event) override;
};

// Four-field IP address, typed as into the system's address control: a field entered by '.',
// by the move after its third digit or by Tab, or clicked into from outside the control, has
// its text selected, so typing replaces it; a '.' or Tab right after the move after a third
// digit stays in the field moved to; a digit typed at the end of a full field goes on into the
// next one; Backspace at a field's start and the arrows at its ends cross into the neighbour
// field. A field above 255 is set to 255 and `outOfRange` is told; then the field is selected,
// and stays so (the focus back in it, a click into it) until a key is typed there, which
// replaces it. A dotted address pasted into
// any field fills all four; any other paste is refused with a beep.
class IpAddressInput : public Fl_Group {
public:
    IpAddressInput(int x, int y, int w, int h);
    std::array<EditInput*, 4> fields{};
    void (*outOfRange)(IpAddressInput& ip) = nullptr;
    void resize(int x, int y, int w, int h) override;
    // While the model takes what the user typed (`typing`), fields that mean the number it
    // holds keep their text: blank, or "08".
    void SetAddress(DWORD address, bool blank);
    bool typing = false;
    // Fields as typed (blank as 0); false when all are blank.
    bool GetAddress(DWORD& address) const;
    void SetTextFont(Fl_Font font, int size);

    // Field index of a child field, -1 for none; the field holding the focus, -1 for none.
    int IndexOf(const Fl_Widget* field) const;
    int FocusedField() const;
    enum class Caret { SelectAll, Start, End };
    // Moves the focus into field `index` (0..3) with its caret or selection placed.
    void Enter(int index, Caret caret);
    // A field above 255 becomes 255 and is selected, then `outOfRange` is told; true when it was.
    bool Constrain(int index);
    // The four fields show `address` as the user's (a paste), the caret at the end of the last.
    void Fill(DWORD address);
};

// Button that shows a colour.
class ColorSwatch : public Fl_Button {
public:
    ColorSwatch(int x, int y, int w, int h);
    COLORREF rgb = 0;
    void draw() override;
};

// Tab strip of a property sheet: one empty group per tab text. When the tabs are wider than
// the strip they scroll: a row of whole tabs from the first shown one, and two arrow buttons
// at the right end (the selected tab is always brought into view).
class TabStrip : public Fl_Tabs {
public:
    TabStrip(int x, int y, int w, int h);
    void SetTabs(const std::vector<std::string>& utf8, Fl_Font font, int size);
    int TabHeight() const;
    void SetCurrent(int index);
    int Current();
    void resize(int x, int y, int w, int h) override;
    void draw() override;
    int handle(int event) override;

    // Scrolling state, for the window tests.
    bool Scrolls();
    int FirstShown() const { return m_first; }
    // Where tab `index` is drawn in scrolling mode (width 0 when it is scrolled out of view).
    void TabBox(int index, int& x, int& w);
    // Index of the tab at a point of the tab row, -1 for none, -2 left arrow, -3 right arrow.
    int HitTab(int ex, int ey);
    // The arrows: one tab to the left (-1) or to the right (+1).
    void ScrollBy(int step);

private:
    int TabWidth(int index);
    int TabsArea() const;
    void EnsureShown(int index);
    int LastFirst();
    int m_first = 0;
};

// Places a window about to be shown over the middle of its owner when that is shown, else of
// the screen.
void PlaceOver(Fl_Window* win, Fl_Window* owner);
// The largest client area a window placed over owner can have on that screen.
ScreenRect RoomOver(Fl_Window* owner);

// Lines of text wrapped to `width` pixels in the current font (fl_font).
std::vector<std::string> WrapText(const std::string& utf8, int width);

// Label text for FLTK widgets that interpret '@' (symbols): doubled to show as itself.
std::string EscapeLabel(const std::string& utf8);
// Menu entries also interpret '&' (underline): doubled too.
std::string EscapeMenuLabel(const std::string& utf8);

} // namespace fltkui
