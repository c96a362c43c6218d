/*
 * Shows a control's entries in a separate window above or below it and reports the one picked
 * through a callback. Open measures and places the list, then grabs the events, so that presses
 * anywhere on the way reach handle until Close lets go. At most one list is open, held in g_open;
 * opening another closes it first. Moving through the rows changes the highlight alone; Pick
 * closes the list and then calls the control back. The list watches its control and closes when
 * that is gone, hidden or inactive. DropChoice and DropCombo at the end fill in the request for
 * their kind of control.
 */
#include "platform/fltk/droplist.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace fltkui {
namespace {

constexpr int kBorder = 1;     // the list's frame
constexpr int kTextPad = 4;    // text from the row's left edge
constexpr int kRowPad = 4;     // a row's height beyond the font's
constexpr int kWheelRows = 3;  // rows one notch of the wheel scrolls

DropListWindow* g_open = nullptr;

// The first character of UTF-8 text, ASCII letters in lower case; 0 for none.
unsigned FirstLetter(const char* text) {
    if (!text || !*text) return 0;
    int len = 0;
    const unsigned cp = fl_utf8decode(text, text + std::strlen(text), &len);
    // Just ASCII is folded, so "a" finds "Apple", while other characters must match exactly.
    return cp < 0x80 ? static_cast<unsigned>(std::tolower(static_cast<int>(cp))) : cp;
}

} // namespace

// A widget's position is relative to its window, and a subwindow's to the window around it, so the
// offsets are added up to the top. A button at 20 in a subwindow at 100 of a window at 400 is at
// 520.
ScreenRect OnScreen(const Fl_Widget& w) {
    ScreenRect r{w.x(), w.y(), w.w(), w.h()};
    for (const Fl_Window* win = w.window(); win; win = win->window()) {
        r.x += win->x();
        r.y += win->y();
    }
    return r;
}

// The list goes above only if it does not fit below and there is more room above. Wanting 200 with
// 75 below and 900 above, it goes above; with 120 below and 80 above, it stays below and is cut to
// 120. The width is limited to the area first, which keeps the clamp's upper bound from falling
// under its lower one.
DropPlace PlaceDropList(const ScreenRect& control, const ScreenRect& area, int width, int wanted) {
    const int below = area.y + area.h - (control.y + control.h);
    const int above = control.y - area.y;
    DropPlace p;
    p.above = wanted > below && above > below;
    const int h = std::max(0, std::min(wanted, p.above ? above : below));
    const int w = std::min(width, area.w);
    const int x = std::clamp(control.x, area.x, area.x + area.w - w);
    p.rect = {x, p.above ? control.y - h : control.y + control.h, w, h};
    return p;
}

// --- DropListWindow

void DropListWindow::Open(Request r) {
    // Done before the request is checked, so an empty request still closes the list that was open.
    if (g_open) g_open->Close();
    if (!r.control || r.texts.empty()) return;
    // fl_height and fl_width measure in the current font, so it is set before either is called.
    fl_font(r.font, r.size);
    const int rowHeight = fl_height() + kRowPad;
    int widest = 0;
    for (const std::string& t : r.texts) widest = std::max(widest, static_cast<int>(fl_width(t.c_str())));
    const int count = static_cast<int>(r.texts.size());
    const int entriesHeight = count * rowHeight + 2 * kBorder;
    // A drop height lower than one entry still shows one.
    const int wanted = std::min(entriesHeight, std::max(r.dropHeight, rowHeight + 2 * kBorder));
    const ScreenRect control = OnScreen(*r.control);
    const ScreenRect area = WorkArea(control.x + control.w / 2, control.y + control.h / 2, false);
    // Placed twice, because the height decides whether a scrollbar is needed, and that adds to the
    // width. The width has no part in the height or the side, so the second call keeps both.
    DropPlace place = PlaceDropList(control, area, control.w, wanted);
    const bool scrolls = entriesHeight > place.rect.h;
    const int width = std::max(control.w, widest + 2 * (kBorder + kTextPad) + (scrolls ? Fl::scrollbar_size() : 0));
    place = PlaceDropList(control, area, width, wanted);
    // Without this, a group still being built would take the new window as its child.
    Fl_Group::current(nullptr);
    auto* list = new DropListWindow(r, place, rowHeight, entriesHeight);
    list->show();
    Fl::grab(list);
    g_open = list;
}

DropListWindow* DropListWindow::Shown() { return g_open; }

// Compares the pointer and does not look into the control, so a destructor can call it.
void DropListWindow::CloseFor(const Fl_Widget* control) {
    if (g_open && g_open->m_control == control) g_open->Close();
}

// Takes the texts and the callback out of the request, which leaves r.texts empty; the highlight
// is therefore checked against m_texts, which has to be initialised before it. A current entry out
// of range means no highlight, kept as -1.
DropListWindow::DropListWindow(Request& r, const DropPlace& place, int rowHeight, int entriesHeight)
    : Fl_Double_Window(place.rect.x, place.rect.y, place.rect.w, place.rect.h),
      m_control(r.control),
      m_alive(r.control),
      m_texts(std::move(r.texts)),
      m_pick(std::move(r.pick)),
      m_font(r.font),
      m_size(r.size),
      m_rowHeight(rowHeight),
      m_highlight(r.current >= 0 && r.current < static_cast<int>(m_texts.size()) ? r.current : -1),
      m_above(place.above),
      m_buttonHeld(r.buttonHeld) {
    set_override();
    set_menu_window();
    box(FL_BORDER_BOX);
    color(FL_BACKGROUND2_COLOR);
    const int bar = Fl::scrollbar_size();
    // Made even when all entries fit, because ScrollTo sets its value in either case; it is then
    // hidden.
    m_bar = new Fl_Scrollbar(w() - kBorder - bar, kBorder, bar, std::max(1, h() - 2 * kBorder));
    m_bar->type(FL_VERTICAL);
    m_bar->linesize(1);
    m_bar->callback(OnBar, this);
    end();
    if (entriesHeight <= h()) m_bar->hide();
    // The entry shown in the box is in view, at the top when the first rows cannot show it.
    ScrollTo(m_highlight >= RowsInView() ? m_highlight : 0);
}

DropListWindow::~DropListWindow() {
    if (g_open == this) g_open = nullptr;
}

// May be called more than once; later calls do nothing. Fl::delete_widget puts the deletion off
// until the event loop, so handle, Key and Pick can finish on this object after closing it.
void DropListWindow::Close() {
    if (m_closed) return;
    m_closed = true;
    if (g_open == this) g_open = nullptr;
    if (Fl::grab() == this) Fl::grab(nullptr);
    m_pick = nullptr;
    hide();
    Fl::delete_widget(this);
}

// The callback is moved out first because Close clears it, and it runs last, with the grab
// released, so it is free to open another list. It is skipped when the control no longer exists.
void DropListWindow::Pick(int index) {
    std::function<void(int)> pick = std::move(m_pick);
    const bool alive = m_alive.exists();
    Close();
    if (pick && alive && index >= 0 && index < Count()) pick(index);
}

void DropListWindow::OnBar(Fl_Widget* bar, void* self) {
    auto* list = static_cast<DropListWindow*>(self);
    list->m_first = static_cast<Fl_Scrollbar*>(bar)->value();
    list->redraw();
}

// Counts whole rows: a list 150 high with rows of 20 has 148 / 20 = 7. At least 1 is returned, so
// a very low list can still scroll.
int DropListWindow::RowsInView() const { return std::max(1, (h() - 2 * kBorder) / m_rowHeight); }

int DropListWindow::RowMiddle(int index) const { return kBorder + (index - m_first) * m_rowHeight + m_rowHeight / 2; }

// Gives -1 on the frame and below the last entry. With the first row shown being 3 and rows of 20,
// y = 45 gives 3 + 44 / 20 = 5.
int DropListWindow::RowAt(int y) const {
    if (y < kBorder || y >= h() - kBorder) return -1;
    const int row = m_first + (y - kBorder) / m_rowHeight;
    return row < Count() ? row : -1;
}

bool DropListWindow::InRows(int x, int y) const {
    const int right = Scrolls() ? m_bar->x() : w() - kBorder;
    return x >= kBorder && x < right && RowAt(y) >= 0;
}

// The last page stays full: 10 entries with 7 in view allow a first row of 3 at most. The
// scrollbar counts in rows too.
void DropListWindow::ScrollTo(int first) {
    const int rows = RowsInView();
    m_first = std::clamp(first, 0, std::max(0, Count() - rows));
    m_bar->value(m_first, rows, 0, Count());
    redraw();
}

// Scrolls just far enough to show the row: with rows 0 to 6 in view, going to 7 makes row 1 the
// first. An index out of range, such as the -1 NextByLetter returns for no match, changes nothing.
void DropListWindow::Highlight(int index) {
    if (index < 0 || index >= Count()) return;
    m_highlight = index;
    if (index < m_first) ScrollTo(index);
    else if (index >= m_first + RowsInView()) ScrollTo(index - RowsInView() + 1);
    redraw();
}

// Starts after the highlight and goes round, so typing a letter again steps through its entries.
// With 5 entries and 3 highlighted the order is 4, 0, 1, 2, 3; with no highlight it starts at 0.
int DropListWindow::NextByLetter(const char* typed) const {
    const unsigned letter = FirstLetter(typed);
    if (!letter) return -1;
    for (int step = 1; step <= Count(); ++step) {
        const int i = ((m_highlight < 0 ? -1 : m_highlight) + step) % Count();
        if (FirstLetter(m_texts[static_cast<size_t>(i)].c_str()) == letter) return i;
    }
    return -1;
}

int DropListWindow::Key() {
    const int key = Fl::event_key();
    const bool alt = (Fl::event_state() & FL_ALT) != 0;
    const int last = Count() - 1;
    // One row less than the view, so a row of the old page stays in sight.
    const int page = std::max(1, RowsInView() - 1);
    const int at = m_highlight;
    switch (key) {
    case FL_Escape: Close(); return 1;
    case FL_Enter:
    case FL_KP_Enter:
    case FL_F + 4:
        if (at >= 0) Pick(at);
        else Close();
        return 1;
    case FL_Up:
        if (alt) {
            if (at >= 0) Pick(at);
            else Close();
        } else {
            Highlight(at < 0 ? 0 : std::max(0, at - 1));
        }
        return 1;
    case FL_Down: Highlight(at < 0 ? 0 : std::min(last, at + 1)); return 1;
    case FL_Page_Up: Highlight(at < 0 ? 0 : std::max(0, at - page)); return 1;
    case FL_Page_Down: Highlight(at < 0 ? std::min(last, page) : std::min(last, at + page)); return 1;
    case FL_Home: Highlight(0); return 1;
    case FL_End: Highlight(last); return 1;
    default: break;
    }
    if (Fl::event_length() > 0 && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META))) Highlight(NextByLetter(Fl::event_text()));
    return 1;  // no key reaches the dialog while the list is open
}

int DropListWindow::handle(int event) {
    // A closed list still exists until the event loop deletes it, and its events must not start
    // anything new.
    if (m_closed) return Fl_Double_Window::handle(event);
    // The tracker is asked first, since m_control must not be followed once the control has been
    // deleted.
    if (!m_alive.exists() || !m_control->visible_r() || !m_control->active_r()) {
        Close();
        return 1;
    }
    const int ex = Fl::event_x(), ey = Fl::event_y();
    const bool inside = ex >= 0 && ey >= 0 && ex < w() && ey < h();
    switch (event) {
    case FL_PUSH:
        if (!inside) {
            // A click beside the list closes it and does nothing else.
            Close();
            return 1;
        }
        if (Scrolls() && Fl::event_inside(m_bar)) {
            // Remembered so that the drag and the release go to the scrollbar even when the
            // pointer has left it.
            m_barPressed = m_bar->handle(FL_PUSH) != 0;
            return 1;
        }
        m_pressedInRows = InRows(ex, ey);
        if (m_pressedInRows) {
            m_highlight = RowAt(ey);
            redraw();
        }
        return 1;
    case FL_DRAG:
    case FL_MOVE:
        if (m_barPressed) return m_bar->handle(FL_DRAG);
        if (InRows(ex, ey)) {
            if (m_highlight != RowAt(ey)) {
                m_highlight = RowAt(ey);
                redraw();
            }
            // Lets one press do it all: press on the control, drag to a row and let go there. A
            // pointer that has not been over a row since that press picks nothing.
            if (m_buttonHeld) m_draggedIn = true;
        }
        return 1;
    case FL_RELEASE:
        if (m_barPressed) {
            m_barPressed = false;
            return m_bar->handle(FL_RELEASE);
        }
        if (InRows(ex, ey) && (m_pressedInRows || m_draggedIn)) {
            Pick(RowAt(ey));
            return 1;
        }
        // The release of the press that opened the list leaves it open.
        m_buttonHeld = m_pressedInRows = m_draggedIn = false;
        return 1;
    case FL_MOUSEWHEEL:
        if (Fl::event_dy()) ScrollTo(m_first + kWheelRows * Fl::event_dy());
        return 1;
    case FL_KEYBOARD: return Key();
    case FL_SHORTCUT:
    case FL_KEYUP: return 1;
    default: return Fl_Double_Window::handle(event);
    }
}

void DropListWindow::draw() {
    draw_box(FL_BORDER_BOX, 0, 0, w(), h(), FL_BACKGROUND2_COLOR);
    const int textW = (Scrolls() ? m_bar->x() : w() - kBorder) - kBorder;
    fl_push_clip(kBorder, kBorder, textW, h() - 2 * kBorder);
    fl_font(m_font, m_size);
    // Centres the line in its row: with a height of 16, a descent of 3 and rows of 20, the
    // baseline is 2 + 16 - 3 = 15 below the row's top.
    const int baseline = (m_rowHeight - fl_height()) / 2 + fl_height() - fl_descent();
    // Goes on until the frame, so a last row with room for a part of it is drawn too, cut by the
    // clip.
    for (int i = m_first, y = kBorder; i < Count() && y < h() - kBorder; ++i, y += m_rowHeight) {
        if (i == m_highlight) {
            fl_rectf(kBorder, y, textW, m_rowHeight, FL_SELECTION_COLOR);
            fl_color(fl_contrast(FL_FOREGROUND_COLOR, FL_SELECTION_COLOR));
        } else {
            fl_color(FL_FOREGROUND_COLOR);
        }
        fl_draw(m_texts[static_cast<size_t>(i)].c_str(), kBorder + kTextPad, y + baseline);
    }
    fl_pop_clip();
    if (Scrolls()) draw_child(*m_bar);
}

// --- the controls

bool IsDropKey() {
    const int key = Fl::event_key();
    // Masking leaves out lock keys and mouse buttons, which event_state also reports and which
    // would make the comparisons fail.
    const int mods = Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
    return (key == FL_F + 4 && mods == 0) || (key == FL_Down && mods == FL_ALT);
}

DropChoice::DropChoice(int x, int y, int w, int h) : Fl_Choice(x, y, w, h) {}

DropChoice::~DropChoice() { DropListWindow::CloseFor(this); }

int DropChoice::handle(int event) {
    if (!menu() || !menu()->text) return Fl_Choice::handle(event);
    switch (event) {
    case FL_PUSH:
        if (Fl::visible_focus()) Fl::focus(this);
        Drop(true);
        return 1;
    case FL_KEYBOARD: {
        const bool space = Fl::event_key() == ' ' && !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META));
        // Other keys are refused, so the arrows alone do not change the value and the dialog may
        // use them.
        if (!space && !IsDropKey()) return 0;
        Drop(false);
        return 1;
    }
    case FL_SHORTCUT: return 0;  // the entries have no shortcuts
    default: return Fl_Choice::handle(event);
    }
}

void DropChoice::Drop(bool buttonHeld) {
    DropListWindow::Request r;
    r.control = this;
    r.texts = items.Texts();
    r.current = value();
    r.dropHeight = dropHeight;
    r.font = textfont();
    r.size = textsize();
    r.buttonHeld = buttonHeld;
    r.pick = [this](int index) {
        // size() counts the item that ends the menu: three entries give 4, and 2 is the last index
        // allowed.
        if (index >= size() - 1) return;
        if (menu() + index != mvalue()) redraw();
        // Sets the value and runs the control's callback, as a pick from FLTK's own menu does.
        picked(menu() + index);
    };
    DropListWindow::Open(std::move(r));
}

void DropCombo(ComboEdit& combo, bool buttonHeld) {
    DropListWindow::Request r;
    r.control = &combo;
    r.texts = combo.items.Texts();
    // The whole text must match an entry exactly; typed text that matches none opens the list
    // without a highlight.
    const auto shown = std::find(r.texts.begin(), r.texts.end(), std::string(combo.input->value()));
    r.current = shown == r.texts.end() ? -1 : static_cast<int>(shown - r.texts.begin());
    r.dropHeight = combo.dropHeight;
    r.font = combo.input->textfont();
    r.size = combo.input->textsize();
    r.buttonHeld = buttonHeld;
    r.pick = [&combo](int index) {
        Fl_Menu_Button& button = *combo.button;
        // The pick goes through the combo's menu button, so that button's callback is what acts on
        // it.
        if (index < button.size() - 1) button.picked(button.menu() + index);
    };
    DropListWindow::Open(std::move(r));
}

} // namespace fltkui
