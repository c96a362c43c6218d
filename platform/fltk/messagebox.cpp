/*
 * Shows a modal message box and returns the id of the button that answered it. The button set
 * comes from the type flags, the text is wrapped and measured, and a pure layout function turns
 * those sizes into positions, adding a scroll bar when the screen is too low for the text. The
 * widgets are then built, and the caller's pump runs until a callback or key stores a nonzero
 * result in the window. Button callbacks, the close box and the keys all report through that one
 * field. The window must be shown before its X properties can be set.
 */
#include "platform/fltk/messagebox.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/constants.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/screenfit.h"
#include "platform/fltk/textcodec.h"

namespace fltkui {
namespace {

constexpr int kMargin = 14, kIcon = 32, kGap = 12, kButtonW = 80, kButtonH = 26, kButtonGap = 8;
constexpr int kMaxText = 460;

struct ButtonDef {
    int id;
    const char* text;  // GBK
};

// The order matters: buttons are placed left to right in it, and the default button is an index
// into it. The list never comes back empty, since unlisted types get a lone OK.
std::vector<ButtonDef> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "确定"}, {IDCANCEL, "取消"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "中止(&A)"}, {IDRETRY, "重试(&R)"}, {IDIGNORE, "忽略(&I)"}};
    case MB_YESNOCANCEL: return {{IDYES, "是(&Y)"}, {IDNO, "否(&N)"}, {IDCANCEL, "取消"}};
    case MB_YESNO: return {{IDYES, "是(&Y)"}, {IDNO, "否(&N)"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "重试(&R)"}, {IDCANCEL, "取消"}};
    default: return {{IDOK, "确定"}};
    }
}

// What Esc and the close box answer; 0 when the box has no way out but its buttons.
int EscapeAnswer(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    // Yes/No and Abort/Retry/Ignore have no cancel button, so neither Esc nor the close box may
    // pick an answer for the user.
    default: return 0;
    }
}

// The icon: a coloured disc with a sign, as message boxes show it.
class IconBox : public Fl_Widget {
public:
    IconBox(int x, int y, int w, int h, UINT icon) : Fl_Widget(x, y, w, h), m_icon(icon) {}
    void draw() override {
        Fl_Color disc = FL_BLUE;
        const char* sign = "i";
        if (m_icon == MB_ICONHAND) { disc = FL_RED; sign = "X"; }
        else if (m_icon == MB_ICONQUESTION) { sign = "?"; }
        else if (m_icon == MB_ICONEXCLAMATION) { disc = fl_rgb_color(230, 180, 0); sign = "!"; }
        fl_color(disc);
        fl_pie(x(), y(), w(), h(), 0, 360);
        fl_color(FL_WHITE);
        fl_font(FL_HELVETICA_BOLD, h() * 2 / 3);
        fl_draw(sign, x(), y(), w(), h(), FL_ALIGN_CENTER, nullptr, 0);
    }

private:
    UINT m_icon;
};

class BoxWindow : public Fl_Double_Window {
public:
    BoxWindow(int w, int h) : Fl_Double_Window(w, h) {}
    // Zero means unanswered and keeps the loop in RunMessageBox going, so no button may use 0 as
    // its id.
    int result = 0;  // the first answer counts
    int escapeAnswer = 0;
    void Answer(int id) {
        if (result == 0) result = id;
    }
    // Borrowed pointers: the buttons are children of this window, which deletes them.
    std::vector<Fl_Button*> buttons;
    int defaultIndex = 0;
    Fl_Scrollbar* bar = nullptr;  // of a text that scrolls
    int pageLines = 1;

    // Scrolls the text by `lines` (within its range); false when it does not scroll.
    bool Scroll(int lines) {
        if (!bar) return false;
        const int to = static_cast<int>(bar->clamp(bar->value() + lines));
        if (to != bar->value()) {
            bar->value(to);
            // Setting the value in code does not run the callback, so it is called here to move
            // the text along with the bar.
            bar->do_callback();
        }
        return true;
    }

    int handle(int event) override {
        if (event == FL_MOUSEWHEEL) {
            // Anywhere over the box, not only over the bar.
            if (Fl_Double_Window::handle(event)) return 1;
            // Three lines per wheel step, the same as the bar's own line size.
            return Scroll(3 * Fl::event_dy()) ? 1 : 0;
        }
        // Keys are looked at before the base class passes them to the children. Page keys are
        // consumed only when there is a bar; without one they go on to normal handling.
        if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
            int key = Fl::event_key();
            if ((key == FL_Page_Down || key == FL_Page_Up) && Scroll(key == FL_Page_Down ? pageLines : -pageLines))
                return 1;
            if (key == FL_Enter || key == FL_KP_Enter) {
                // Enter presses the button with the focus, else the default one.
                Fl_Button* b = buttons[static_cast<size_t>(defaultIndex)];
                for (Fl_Button* c : buttons)
                    if (Fl::focus() == c) b = c;
                b->do_callback();
                return 1;
            }
            if (key == FL_Escape) {
                if (escapeAnswer) Answer(escapeAnswer);
                // Esc is consumed even when it has no answer, so nothing else reacts to it.
                return 1;
            }
        }
        return Fl_Double_Window::handle(event);
    }
};

// The id travels inside the callback's data pointer, so nothing has to be allocated or freed for
// it.
void OnButton(Fl_Widget* w, void* data) {
    auto* win = static_cast<BoxWindow*>(w->window());
    win->Answer(static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

// The bar of a text that scrolls: its value is the line shown at the top.
void OnScroll(Fl_Widget* w, void* text) {
    auto* t = static_cast<StaticText*>(text);
    t->firstLine = static_cast<int>(static_cast<Fl_Scrollbar*>(w)->value());
    t->redraw();
}

// Replaces FLTK's default callback, which would hide the window. The loop waits for a result, not
// for the window to vanish, so a box without an escape answer simply stays open.
void OnCloseBox(Fl_Widget* w, void*) {
    auto* win = static_cast<BoxWindow*>(w);
    if (win->escapeAnswer) win->Answer(win->escapeAnswer);
}

} // namespace

// Does nothing before the window is shown, because it has no X id until then. The hints leave only
// move and close as functions, with no resize, minimize or maximize.
void MarkAsDialog(Fl_Window* win) {
    Window xid = fl_xid(win);
    if (!xid) return;
    enum : long { kFunctions = 1, kDecorations = 2, kMove = 4, kClose = 32, kBorder = 2, kTitle = 8, kMenu = 16 };
    // Xlib takes format 32 properties as an array of long, even where long has 64 bits, so the
    // element type must stay long.
    long mwm[5] = {kFunctions | kDecorations, kMove | kClose, kBorder | kTitle | kMenu, 0, 0};
    Atom mwmAtom = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(fl_display, xid, mwmAtom, mwmAtom, 32, PropModeReplace, reinterpret_cast<unsigned char*>(mwm), 5);
    Atom type = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(fl_display, xid, XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&type), 1);
    XFlush(fl_display);
}

// For example, two lines of height 16, 100 wide, with icon and two buttons and plenty of room: the
// icon takes 44, the button row is 168, and the width is max(172, 196, 200) = 200. The height is
// 14 + 32 + 12 + 26 + 14 = 98.
MessageBoxLayout LayOutMessageBox(int textW, int lineH, int lines, bool icon, int buttons, int roomH, int bar) {
    MessageBoxLayout l;
    lineH = std::max(1, lineH);
    lines = std::max(1, lines);
    const int iconW = icon ? kIcon + kGap : 0;
    // What the screen leaves for the text above the buttons: whole lines, at least one.
    const int room = roomH - 2 * kMargin - kGap - kButtonH;
    l.shownLines = lines;
    if (lines * lineH > room) {
        // With roomH 400, room is 334, so 30 lines of height 16 (480) are cut to 20 and scroll. A
        // single line that does not fit is still shown and gets no bar.
        l.shownLines = std::max(1, room / lineH);
        l.scrolls = l.shownLines < lines;
    }
    const int viewW = textW + (l.scrolls ? bar : 0);
    l.textH = l.shownLines * lineH;
    const int rowW = buttons * kButtonW + (buttons - 1) * kButtonGap;
    const int bodyH = std::max(l.textH, icon ? kIcon : 0);
    l.w = std::max({iconW + viewW + 2 * kMargin, rowW + 2 * kMargin, 200});
    l.h = kMargin + bodyH + kGap + kButtonH + kMargin;
    l.textX = kMargin + iconW;
    l.textY = kMargin + (bodyH - l.textH) / 2;
    l.iconY = kMargin + (bodyH - kIcon) / 2;
    // The text gets all the width that is left, which is more than it asked for when the button
    // row or the minimum of 200 decided the box's width.
    l.textW = l.w - 2 * kMargin - iconW - (l.scrolls ? bar : 0);
    l.barX = l.w - kMargin - bar;
    l.buttonX = (l.w - rowW) / 2;
    l.buttonY = l.h - kMargin - kButtonH;
    return l;
}

int RunMessageBox(const MessageBoxParams& p, const std::function<void()>& pump) {
    // Must come first: fl_width and fl_height below measure with the current font.
    fl_font(p.font, p.fontSize);
    std::vector<std::string> lines = WrapText(p.text, kMaxText);
    int textW = 0;
    for (const std::string& l : lines)
        textW = std::max(textW, static_cast<int>(fl_width(l.c_str(), static_cast<int>(l.size()))));

    const UINT icon = p.type & MB_ICONMASK;
    const std::vector<ButtonDef> defs = ButtonsOf(p.type);
    const MessageBoxLayout lay = LayOutMessageBox(textW, fl_height(), static_cast<int>(lines.size()), icon != 0,
                                                  static_cast<int>(defs.size()), RoomOver(p.owner).h,
                                                  Fl::scrollbar_size());

    // The new window becomes FLTK's current group, so widgets created up to end() become its
    // children and are deleted with it.
    auto win = std::make_unique<BoxWindow>(lay.w, lay.h);
    std::string caption = p.caption;
    win->copy_label(caption.c_str());
    if (icon) new IconBox(kMargin, lay.iconY, kIcon, kIcon, icon);
    auto* text = new StaticText(lay.textX, lay.textY, lay.textW, lay.textH);
    text->labelfont(p.font);
    text->labelsize(static_cast<Fl_Fontsize>(p.fontSize));
    text->SetText(p.text);
    if (lay.scrolls) {
        auto* bar = new Fl_Scrollbar(lay.barX, lay.textY, Fl::scrollbar_size(), lay.textH);
        bar->type(FL_VERTICAL);
        // With 20 of 30 lines shown the value runs from 0 to 10, so the last page ends on the last
        // line.
        bar->value(0, lay.shownLines, 0, static_cast<int>(lines.size()));
        bar->linesize(3);
        bar->callback(OnScroll, text);
        bar->clear_visible_focus();  // the keys stay with the buttons
        win->bar = bar;
        // One line less than the view, so a line stays visible as context after paging.
        win->pageLines = std::max(1, lay.shownLines - 1);
    }
    int bx = lay.buttonX;
    for (const ButtonDef& s : defs) {
        auto* b = new Fl_Button(bx, lay.buttonY, kButtonW, kButtonH);
        // The converted string is a temporary, so the button has to keep its own copy.
        b->copy_label(EscapeLabel(GbkToUtf8(s.text)).c_str());
        b->labelfont(p.font);
        b->labelsize(static_cast<Fl_Fontsize>(p.fontSize));
        b->callback(OnButton, reinterpret_cast<void*>(static_cast<intptr_t>(s.id)));
        win->buttons.push_back(b);
        bx += kButtonW + kButtonGap;
    }
    win->end();
    win->escapeAnswer = EscapeAnswer(p.type);
    // The default button sits in bits 8 and up: MB_DEFBUTTON2 is 0x100 and gives index 1. An index
    // beyond the buttons present falls back to the first.
    const UINT def = (p.type & MB_DEFMASK) >> 8;
    win->defaultIndex = def < defs.size() ? static_cast<int>(def) : 0;
    win->callback(OnCloseBox);
    win->set_modal();

    PlaceOver(win.get(), p.owner);  // centred over a shown owner, inside the work area
    // Equal minimum and maximum sizes keep the user from resizing the box.
    win->size_range(lay.w, lay.h, lay.w, lay.h);
    win->show();
    MarkAsDialog(win.get());
    win->buttons[static_cast<size_t>(win->defaultIndex)]->take_focus();

    while (win->result == 0) pump();
    int result = win->result;
    win->hide();
    // The keys go back to the window the box was over, for typing on there: a window manager may
    // leave the focus nowhere when a box closes as soon as it came.
    if (p.owner && p.owner->shown() && p.owner->visible()) {
        // X reports an error when the focus is set to a window that is not viewable, hence the
        // shown and visible tests.
        XSetInputFocus(fl_display, fl_xid(p.owner), RevertToParent, CurrentTime);
        XFlush(fl_display);
    }
    return result;
}

} // namespace fltkui
