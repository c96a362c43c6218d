#include "platform/fltk/nativewidgets.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/constants.h"
#include "platform/input.h"
#include "platform/paste.h"
#include "platform/fltk/droplist.h"
#include "platform/fltk/screenfit.h"

namespace fltkui {
namespace {

bool IsEnter(int key) { return key == FL_Enter || key == FL_KP_Enter; }

// Ctrl+Tab and Ctrl+PageDown: the next page of a property sheet (1); Ctrl+Shift+Tab and
// Ctrl+PageUp: the previous one (-1); 0 for any other key.
int PageStep() {
    if ((Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) != FL_CTRL) return 0;
    switch (Fl::event_key()) {
    case FL_Tab: return (Fl::event_state() & FL_SHIFT) ? -1 : 1;
    case FL_Page_Down: return 1;
    case FL_Page_Up: return -1;
    default: return 0;
    }
}

// A single-line edit's text starts this much further in than FLTK puts it, leaving room for
// the caret before it.
constexpr int kTextIndent = 1;

WndState* NodeOf(Fl_Widget* w) { return static_cast<WndState*>(w->user_data()); }

// Splits text into lines no wider than `width` (in the current font): at line
// breaks, at the last blank when one fits, else between characters.
std::vector<std::string> WrapLines(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t lastBlank = std::string::npos;
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end) {
        int len = fl_utf8len1(*p);
        if (len < 1 || p + len > end) len = 1;
        if (*p == '\r') { ++p; continue; }
        if (*p == '\n') {
            lines.push_back(line);
            line.clear();
            lastBlank = std::string::npos;
            ++p;
            continue;
        }
        std::string next = line;
        next.append(p, static_cast<size_t>(len));
        if (!line.empty() && fl_width(next.c_str(), static_cast<int>(next.size())) > width) {
            if (*p != ' ' && lastBlank != std::string::npos && lastBlank > 0) {
                lines.push_back(line.substr(0, lastBlank));
                line = line.substr(lastBlank + 1);
            } else {
                lines.push_back(line);
                line.clear();
            }
            lastBlank = std::string::npos;
            if (*p == ' ') { ++p; continue; }
            line.append(p, static_cast<size_t>(len));
        } else {
            line = std::move(next);
        }
        if (*p == ' ') lastBlank = line.size() - 1;
        p += len;
    }
    lines.push_back(line);
    return lines;
}

} // namespace

namespace {
// The middle of a shown owner, else of the screen.
void CentreOver(Fl_Window* owner, int& cx, int& cy) {
    cx = Fl::x() + Fl::w() / 2;
    cy = Fl::y() + Fl::h() / 2;
    if (owner && owner->shown() && owner->visible()) {
        cx = owner->x_root() + owner->w() / 2;
        cy = owner->y_root() + owner->h() / 2;
    }
}
} // namespace

void PlaceOver(Fl_Window* win, Fl_Window* owner) {
    int cx = 0, cy = 0;
    CentreOver(owner, cx, cy);
    // Inside the work area either way.
    int x = cx - win->w() / 2, y = cy - win->h() / 2;
    KeepOnScreen(x, y, win->w(), win->h());
    win->position(x, y);
}

ScreenRect RoomOver(Fl_Window* owner) {
    int cx = 0, cy = 0;
    CentreOver(owner, cx, cy);
    return ClientRoom(cx, cy);
}

std::vector<std::string> WrapText(const std::string& utf8, int width) { return WrapLines(utf8, width); }

std::string EscapeLabel(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        out += c;
        if (c == '@') out += '@';
    }
    return out;
}

std::string EscapeMenuLabel(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        out += c;
        if (c == '@' || c == '&') out += c;
    }
    return out;
}

// --- DialogWindow

DialogWindow::DialogWindow(int x, int y, int w, int h) : Fl_Double_Window(x, y, w, h) {}

int DialogWindow::handle(int event) {
    if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
        // The page keys turn the sheet's pages (handled once, by the innermost window that gets them).
        if (const int step = PageStep()) {
            WndState* node = NodeOf(this);
            if (node && node->TopLevel()->kind == WndKind::Sheet) {
                platform::input::PageKey(*node, step);
                return 1;
            }
        }
        int key = Fl::event_key();
        if (IsEnter(key) || key == FL_Escape) {
            // A shortcut first goes to the controls (a push button may own the key).
            if (event == FL_SHORTCUT && Fl_Double_Window::handle(event)) return 1;
            if (WndState* node = NodeOf(this)) platform::input::Key(*node, IsEnter(key) ? VK_RETURN : VK_ESCAPE);
            return 1;
        }
    }
    return Fl_Double_Window::handle(event);
}

// --- EditInput

EditInput::EditInput(int x, int y, int w, int h) : Fl_Input(x, y, w, h) {}

int EditInput::handle(int event) {
    if (event == FL_KEYBOARD && PageStep()) return 0;  // for the sheet, not the caret
    if (event == FL_KEYBOARD && IsEnter(Fl::event_key()) && input_type() == FL_MULTILINE_INPUT) {
        if (!(Fl::event_state() & FL_CTRL)) return 0;
        if (readonly()) return 1;
        replace(position(), mark(), "\n", 1);
        set_changed();
        if (when() & FL_WHEN_CHANGED) do_callback();
        return 1;
    }
    if (event == FL_PASTE) return Paste();
    return Fl_Input::handle(event);
}

int EditInput::Paste() {
    if (readonly()) {
        fl_beep(FL_BEEP_ERROR);
        return 1;
    }
    const char* text = Fl::event_text();
    const int length = Fl::event_length();
    if (!text || length <= 0) return 1;
    // Checked and cut here: the toolkit reads a character cut short at the end past the text.
    const std::optional<std::string> taken =
        platform::PastedEditText(std::string_view(text, static_cast<size_t>(length)), input_type() == FL_MULTILINE_INPUT);
    if (!taken) {
        fl_beep();  // not UTF-8: refused whole, as a refused key
        return 1;
    }
    if (taken->empty()) return 1;
    if (input_type() == FL_INT_INPUT || input_type() == FL_FLOAT_INPUT) {
        // A number field takes a paste that is a number, whole, as the toolkit checks it (and
        // beeps at anything else): given the text checked here.
        std::string number = *taken;
        char* const given = Fl::e_text;
        const int givenLength = Fl::e_length;
        Fl::e_text = number.data();
        Fl::e_length = static_cast<int>(number.size());
        const int r = Fl_Input::handle(FL_PASTE);
        Fl::e_text = given;
        Fl::e_length = givenLength;
        return r;
    }
    replace(position(), mark(), taken->data(), static_cast<int>(taken->size()));
    return 1;
}

void EditInput::draw() {
    if (input_type() != FL_NORMAL_INPUT && input_type() != FL_INT_INPUT) {
        Fl_Input::draw();
        return;
    }
    // FLTK's own cursor is two pixels wide from where the next character's cell begins, so the
    // first character of a text ("-" of "-50") hides behind it. A single line is drawn without
    // it, one pixel further in, and gets a one-pixel caret: before the text a pixel apart from
    // it, else at the left edge of the next character's cell, as the system's edit draws it.
    const bool caret = Fl::focus() == this && position() == mark();
    clear_damage(FL_DAMAGE_ALL);  // whole: FLTK's partial redraws erase only where its cursor was
    draw_box(box(), color());
    const int bx = x() + Fl::box_dx(box()), by = y() + Fl::box_dy(box());
    const int bw = w() - Fl::box_dw(box()), bh = h() - Fl::box_dh(box());
    if (caret) Fl::focus_ = nullptr;  // FLTK draws a cursor for the focused widget only
    drawtext(bx + kTextIndent, by, bw - kTextIndent, bh);
    if (!caret) return;
    Fl::focus_ = this;
    fl_font(textfont(), textsize());
    const int lh = fl_height();
    // drawtext places the text one pixel into the area it is given, scrolled by xscroll().
    int cx = bx;
    if (position() > 0) cx = bx + kTextIndent + 1 - xscroll() + static_cast<int>(fl_width(value(), position()) + 0.5);
    fl_push_clip(bx, by, bw, bh);
    fl_color(active_r() ? cursor_color() : fl_inactive(cursor_color()));
    fl_rectf(cx, by + (bh - lh) / 2, 1, lh);
    fl_pop_clip();
}

// --- StaticText

StaticText::StaticText(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {
    box(FL_FLAT_BOX);
    color(FL_BACKGROUND_COLOR);
}

void StaticText::SetText(std::string utf8) {
    if (utf8 == m_text) return;
    m_text = std::move(utf8);
    redraw();
}

void StaticText::draw() {
    draw_box();
    if (picture) {
        picture->draw(x(), y(), w(), h());
        return;
    }
    fl_push_clip(x(), y(), w(), h());
    fl_font(labelfont(), labelsize());
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    std::vector<std::string> lines = WrapLines(m_text, w());
    lines.erase(lines.begin(), lines.begin() + std::clamp<std::ptrdiff_t>(firstLine, 0, std::ssize(lines)));
    const int lh = fl_height();
    int ty = y();
    if (lines.size() == 1 && h() < 2 * lh) ty = y() + (h() - lh) / 2;
    for (const std::string& line : lines) {
        int lw = static_cast<int>(fl_width(line.c_str(), static_cast<int>(line.size())));
        int tx = x();
        if (alignment == 1) tx = x() + (w() - lw) / 2;
        if (alignment == 2) tx = x() + w() - lw;
        fl_draw(line.c_str(), static_cast<int>(line.size()), tx, ty + lh - fl_descent());
        ty += lh;
        if (ty >= y() + h()) break;
    }
    fl_pop_clip();
}

// --- GroupFrame

GroupFrame::GroupFrame(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) { box(FL_NO_BOX); }

void GroupFrame::SetText(std::string utf8) {
    if (utf8 == m_text) return;
    m_text = std::move(utf8);
    // The caption sits over the frame and whatever is behind it.
    if (window()) window()->redraw();
}

void GroupFrame::draw() {
    fl_font(labelfont(), labelsize());
    const int lh = fl_height();
    const int top = y() + lh / 2;
    fl_draw_box(FL_ENGRAVED_FRAME, x(), top, w(), h() - lh / 2, FL_BACKGROUND_COLOR);
    if (m_text.empty()) return;
    int tw = static_cast<int>(fl_width(m_text.c_str(), static_cast<int>(m_text.size())));
    if (tw > w() - 16) tw = w() - 16;
    if (tw <= 0) return;
    fl_color(parent() ? parent()->color() : FL_BACKGROUND_COLOR);
    fl_rectf(x() + 6, y(), tw + 4, lh);
    fl_push_clip(x() + 8, y(), tw, lh);
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    fl_draw(m_text.c_str(), static_cast<int>(m_text.size()), x() + 8, y() + lh - fl_descent());
    fl_pop_clip();
}

// --- MenuItems

void MenuItems::Set(const std::vector<std::string>& utf8, Fl_Font font, int size) {
    m_texts = utf8;
    m_labels.clear();
    for (const std::string& s : utf8) m_labels.push_back(EscapeMenuLabel(s));
    m_items.assign(m_labels.size() + 1, Fl_Menu_Item{});
    for (size_t i = 0; i < m_labels.size(); ++i) {
        Fl_Menu_Item& it = m_items[i];
        std::memset(&it, 0, sizeof it);
        it.text = m_labels[i].c_str();
        it.labelfont_ = font;
        it.labelsize_ = static_cast<Fl_Fontsize>(size);
        it.labelcolor_ = FL_FOREGROUND_COLOR;
    }
    std::memset(&m_items.back(), 0, sizeof(Fl_Menu_Item));
}

// --- ComboEdit

namespace {

// The combo's drop-down button: a plain button with an arrow.
class DropButton : public Fl_Menu_Button {
public:
    DropButton(int x, int y, int w, int h) : Fl_Menu_Button(x, y, w, h) { box(FL_UP_BOX); }
    int handle(int event) override {
        auto* combo = static_cast<ComboEdit*>(parent());
        switch (event) {
        case FL_PUSH:
            if (menu() && menu()->text) DropCombo(*combo, true);
            return 1;
        case FL_KEYBOARD:
            if (Fl::event_key() != ' ' && !IsDropKey()) return 0;
            if (menu() && menu()->text) DropCombo(*combo, false);
            return 1;
        case FL_SHORTCUT: return 0;  // the entries have no shortcuts
        default: return Fl_Menu_Button::handle(event);
        }
    }
    void draw() override {
        draw_box(box(), color());
        fl_color(active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR));
        int cx = x() + w() / 2, cy = y() + h() / 2;
        fl_polygon(cx - 4, cy - 2, cx + 4, cy - 2, cx, cy + 2);
    }
};

constexpr int kDropWidth = 18;

} // namespace

ComboEdit::ComboEdit(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {
    input = new EditInput(x, y, w - kDropWidth, h);
    button = new DropButton(x + w - kDropWidth, y, kDropWidth, h);
    end();
    resizable(nullptr);
}

ComboEdit::~ComboEdit() { DropListWindow::CloseFor(this); }

int ComboEdit::handle(int event) {
    if (event == FL_KEYBOARD && IsDropKey() && items.Count() > 0) {
        DropCombo(*this, false);
        return 1;
    }
    return Fl_Group::handle(event);
}

void ComboEdit::resize(int x, int y, int w, int h) {
    Fl_Widget::resize(x, y, w, h);
    int iw = w > kDropWidth ? w - kDropWidth : 0;
    input->resize(x, y, iw, h);
    button->resize(x + iw, y, w - iw, h);
}

// --- IpAddressInput

namespace {

unsigned FieldNumber(const char* text) { return static_cast<unsigned>(std::strtoul(text, nullptr, 10)); }

class IpField : public EditInput {
public:
    IpField(int x, int y, int w, int h) : EditInput(x, y, w, h) {
        type(FL_INT_INPUT);
        maximum_size(3);
        box(FL_FLAT_BOX);
    }
    // Entered by the move after the previous field's third digit: the '.' or Tab a person types
    // next belongs to that field and is passed over.
    bool movedIn = false;
    // Set to 255 after the range message: the field is selected for typing over until a key
    // goes to it or another control takes the focus, also when the focus comes back to it or it
    // is clicked.
    bool reselect = false;

    int handle(int event) override {
        auto& ip = *static_cast<IpAddressInput*>(parent());
        const int i = ip.IndexOf(this);
        switch (event) {
        case FL_KEYBOARD: {
            const bool moved = movedIn;
            movedIn = false;
            reselect = false;
            if (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) break;
            const int key = Fl::event_key();
            if (key == FL_Tab && moved && !(Fl::event_state() & FL_SHIFT)) return 1;
            const bool noSelection = position() == mark();
            if (key == FL_BackSpace || key == FL_Left) {
                if (noSelection && position() == 0 && i > 0) {
                    ip.Enter(i - 1, IpAddressInput::Caret::End);
                    return 1;
                }
                break;
            }
            if (key == FL_Right) {
                if (noSelection && position() == size() && i < 3) {
                    ip.Enter(i + 1, IpAddressInput::Caret::Start);
                    return 1;
                }
                break;
            }
            const char c = Fl::event_length() > 0 ? Fl::event_text()[0] : 0;
            if (c == '.') {
                if (size() > 0 && !moved && i < 3) ip.Enter(i + 1, IpAddressInput::Caret::SelectAll);
                return 1;
            }
            if (c >= '0' && c <= '9') {
                if (noSelection && size() >= 3) {
                    // A full field: at its end the digit starts the next field.
                    if (position() == size() && i < 3) {
                        ip.Enter(i + 1, IpAddressInput::Caret::SelectAll);
                        return ip.fields[static_cast<size_t>(i + 1)]->handle(event);
                    }
                    fl_beep();
                    return 1;
                }
                const bool third = noSelection && position() == size() && size() == 2;
                Fl_Widget_Tracker alive(this);
                EditInput::handle(event);
                if (!alive.exists() || ip.Constrain(i)) return 1;
                if (third && size() == 3 && i < 3) {
                    ip.Enter(i + 1, IpAddressInput::Caret::SelectAll);
                    static_cast<IpField*>(ip.fields[static_cast<size_t>(i + 1)])->movedIn = true;
                }
                return 1;
            }
            if (static_cast<unsigned char>(c) >= ' ' && c != '\x7f') {
                fl_beep();  // only digits
                return 1;
            }
            break;
        }
        case FL_PASTE: {
            // A dotted address fills the four fields; anything else is refused as a key that is
            // not a digit.
            const char* text = Fl::event_text();
            const int length = Fl::event_length();
            const std::optional<DWORD> address = platform::PastedAddress(
                text && length > 0 ? std::string_view(text, static_cast<size_t>(length)) : std::string_view());
            if (!address) {
                fl_beep();
                return 1;
            }
            ip.Fill(*address);
            return 1;
        }
        case FL_FOCUS: {
            // Back after the range message, however the focus comes back: still selected.
            const int r = EditInput::handle(event);
            if (reselect) position(size(), 0);
            return r;
        }
        case FL_PUSH:
            movedIn = false;
            if (Fl::event_button() == FL_LEFT_MOUSE && (ip.FocusedField() < 0 || reselect)) {
                // Clicked into from outside the control, or right after the range message: the
                // field's text is selected, and the rest of the click leaves it so.
                reselect = false;
                int r = EditInput::handle(event);
                if (Fl::focus() == this) {
                    position(size(), 0);
                    m_clickSelected = true;
                }
                return r;
            }
            break;
        case FL_DRAG:
            if (m_clickSelected) return 1;
            break;
        case FL_RELEASE:
            if (m_clickSelected) {
                m_clickSelected = false;
                return 1;
            }
            break;
        case FL_UNFOCUS:
            movedIn = false;
            if (Fl::focus()) reselect = false;  // another control took it (not a window's passing loss)
            break;
        default: break;
        }
        return EditInput::handle(event);
    }

private:
    bool m_clickSelected = false;
};

class IpDot : public Fl_Widget {
public:
    IpDot(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) { box(FL_FLAT_BOX); color(FL_BACKGROUND2_COLOR); }
    void draw() override {
        draw_box();
        fl_color(active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR));
        fl_rectf(x() + w() / 2 - 1, y() + h() - 2 - h() / 4, 2, 2);
    }
};

constexpr int kDotWidth = 6;

} // namespace

IpAddressInput::IpAddressInput(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {
    box(FL_DOWN_BOX);
    color(FL_BACKGROUND2_COLOR);
    for (int i = 0; i < 4; ++i) {
        fields[static_cast<size_t>(i)] = new IpField(x, y, 1, 1);
        if (i < 3) new IpDot(x, y, 1, 1);
    }
    end();
    resizable(nullptr);
    resize(x, y, w, h);
}

void IpAddressInput::resize(int x, int y, int w, int h) {
    Fl_Widget::resize(x, y, w, h);
    const int bx = Fl::box_dx(box()), by = Fl::box_dy(box());
    const int iw = w - Fl::box_dw(box()), ih = h - Fl::box_dh(box());
    const int fw = (iw - 3 * kDotWidth) / 4;
    int cx = x + bx;
    for (int i = 0; i < children(); ++i) {
        Fl_Widget* c = child(i);
        int cw = (i % 2 == 0) ? fw : kDotWidth;
        if (i == children() - 1) cw = x + bx + iw - cx;
        c->resize(cx, y + by, cw > 0 ? cw : 0, ih > 0 ? ih : 0);
        cx += cw;
    }
}

void IpAddressInput::SetAddress(DWORD address, bool blank) {
    for (int i = 0; i < 4; ++i) {
        EditInput* f = fields[static_cast<size_t>(i)];
        if (blank) {
            if (f->size() > 0) f->value("");
            continue;
        }
        const unsigned want = (address >> (24 - 8 * i)) & 0xFF;
        if (typing && std::min(FieldNumber(f->value()), 255u) == want) continue;  // above 255: Constrain's
        char buf[8];
        std::snprintf(buf, sizeof buf, "%u", want);
        if (std::strcmp(f->value(), buf) != 0) f->value(buf);
    }
}

bool IpAddressInput::GetAddress(DWORD& address) const {
    bool any = false;
    address = 0;
    for (int i = 0; i < 4; ++i) {
        const char* v = fields[static_cast<size_t>(i)]->value();
        unsigned n = 0;
        if (*v) {
            any = true;
            n = std::min(FieldNumber(v), 255u);
        }
        address |= static_cast<DWORD>(n) << (24 - 8 * i);
    }
    return any;
}

void IpAddressInput::SetTextFont(Fl_Font font, int size) {
    for (EditInput* f : fields) {
        f->textfont(font);
        f->textsize(static_cast<Fl_Fontsize>(size));
    }
}

int IpAddressInput::IndexOf(const Fl_Widget* field) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == field) return static_cast<int>(i);
    return -1;
}

int IpAddressInput::FocusedField() const { return IndexOf(Fl::focus()); }

void IpAddressInput::Enter(int index, Caret caret) {
    if (index < 0 || index >= static_cast<int>(fields.size())) return;
    EditInput* f = fields[static_cast<size_t>(index)];
    f->take_focus();
    switch (caret) {
    case Caret::SelectAll: f->position(f->size(), 0); break;
    case Caret::Start: f->position(0); break;
    case Caret::End: f->position(f->size()); break;
    }
}

void IpAddressInput::Fill(DWORD address) {
    SetAddress(address, false);
    Enter(3, Caret::End);
    fields[3]->do_callback();  // the whole address, once
}

bool IpAddressInput::Constrain(int index) {
    if (index < 0 || index >= static_cast<int>(fields.size())) return false;
    EditInput* f = fields[static_cast<size_t>(index)];
    if (FieldNumber(f->value()) <= 255) return false;
    f->value("255");
    Fl_Widget_Tracker alive(this);
    f->do_callback();
    if (alive.exists() && outOfRange) outOfRange(*this);
    // Back in the field after the message, its text selected for typing over.
    if (!alive.exists()) return true;
    static_cast<IpField*>(f)->reselect = true;
    Enter(index, Caret::SelectAll);
    return true;
}

// --- ColorSwatch

ColorSwatch::ColorSwatch(int x, int y, int w, int h) : Fl_Button(x, y, w, h) {}

void ColorSwatch::draw() {
    draw_box(value() ? fl_down(box()) : box(), FL_BACKGROUND_COLOR);
    const int inset = 4;
    Fl_Color c = fl_rgb_color(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    fl_color(active_r() ? c : fl_inactive(c));
    fl_rectf(x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset);
    fl_color(FL_DARK3);
    fl_rect(x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset);
}

// --- TabStrip

TabStrip::TabStrip(int x, int y, int w, int h) : Fl_Tabs(x, y, w, h) { end(); }

// The tab row: two pixels less than the sheet leaves above its pages, so that the frame's top
// edge shows between the row and the page.
constexpr int kTabRowHeight = 22;

int TabStrip::TabHeight() const { return kTabRowHeight < h() ? kTabRowHeight : h(); }

void TabStrip::SetTabs(const std::vector<std::string>& utf8, Fl_Font font, int size) {
    labelfont(font);
    labelsize(static_cast<Fl_Fontsize>(size));
    int keep = find(value());
    clear();
    const int th = TabHeight();
    for (const std::string& s : utf8) {
        Fl_Group* g = new Fl_Group(x(), y() + th, w(), h() - th);
        g->end();
        g->copy_label(EscapeLabel(s).c_str());
        g->labelfont(font);
        g->labelsize(static_cast<Fl_Fontsize>(size));
        g->box(FL_NO_BOX);
        add(g);
    }
    if (keep >= 0 && keep < children()) value(child(keep));
    if (m_first >= children()) m_first = 0;
    EnsureShown(Current());
    redraw();
}

void TabStrip::SetCurrent(int index) {
    if (index >= 0 && index < children()) {
        if (value() != child(index)) value(child(index));
        EnsureShown(index);
    }
}

namespace {
constexpr int kTabPad = 8;      // text to tab edge
constexpr int kArrowWidth = 18;
}  // namespace

int TabStrip::TabWidth(int index) {
    Fl_Widget* c = child(index);
    fl_font(c->labelfont(), c->labelsize());
    int tw = 0, th = 0;
    if (c->label()) fl_measure(c->label(), tw, th, 0);
    return tw + 2 * kTabPad;
}

int TabStrip::TabsArea() const { return w() - 2 * kArrowWidth; }

bool TabStrip::Scrolls() {
    int total = 0;
    for (int i = 0; i < children(); ++i) total += TabWidth(i);
    return total > w();
}

// The highest first tab that still fills the row: scrolling further shows nothing new.
int TabStrip::LastFirst() {
    int used = 0, first = children();
    while (first > 0 && used + TabWidth(first - 1) <= TabsArea()) used += TabWidth(--first);
    return first < children() ? first : (children() > 0 ? children() - 1 : 0);
}

void TabStrip::TabBox(int index, int& bx, int& bw) {
    bx = x();
    bw = 0;
    if (index < m_first || index >= children()) return;
    int left = x();
    for (int i = m_first; i < index; ++i) left += TabWidth(i);
    int width = TabWidth(index);
    if (left + width > x() + TabsArea()) return;
    bx = left;
    bw = width;
}

void TabStrip::EnsureShown(int index) {
    if (!Scrolls() || index < 0) return;
    if (index < m_first) m_first = index;
    for (;;) {
        int bx, bw;
        TabBox(index, bx, bw);
        if (bw > 0 || m_first >= index) break;
        ++m_first;
    }
    redraw();
}

void TabStrip::ScrollBy(int step) {
    int last = LastFirst();
    m_first += step;
    if (m_first > last) m_first = last;
    if (m_first < 0) m_first = 0;
    redraw();
}

int TabStrip::HitTab(int ex, int ey) {
    if (ey < y() || ey >= y() + TabHeight() || ex < x() || ex >= x() + w()) return -1;
    if (ex >= x() + w() - kArrowWidth) return -3;
    if (ex >= x() + w() - 2 * kArrowWidth) return -2;
    for (int i = m_first; i < children(); ++i) {
        int bx, bw;
        TabBox(i, bx, bw);
        if (bw == 0) break;
        if (ex >= bx && ex < bx + bw) return i;
    }
    return -1;
}

void TabStrip::draw() {
    if (!Scrolls()) {
        m_first = 0;
        Fl_Tabs::draw();
        return;
    }
    const int th = TabHeight();
    Fl_Color bg = parent() ? parent()->color() : FL_BACKGROUND_COLOR;
    fl_push_clip(x(), y(), w(), h());
    fl_rectf(x(), y(), w(), th, bg);
    draw_box(box() == FL_NO_BOX ? FL_THIN_UP_BOX : box(), x(), y() + th, w(), h() - th, color());
    const int sel = Current();
    for (int i = m_first; i < children(); ++i) {
        int bx, bw;
        TabBox(i, bx, bw);
        if (bw == 0) break;
        Fl_Widget* c = child(i);
        const bool on = i == sel;
        const int ty = on ? y() : y() + 2;
        draw_box(FL_THIN_UP_BOX, bx, ty, bw, y() + th - ty + (on ? 2 : 0), on ? color() : fl_darker(color()));
        fl_font(c->labelfont(), c->labelsize());
        fl_color(active_r() ? c->labelcolor() : fl_inactive(c->labelcolor()));
        if (c->label()) fl_draw(c->label(), bx, ty, bw, th - (ty - y()), FL_ALIGN_CENTER, nullptr, 0);
    }
    const int ax = x() + w() - 2 * kArrowWidth;
    const bool canLeft = m_first > 0, canRight = m_first < LastFirst();
    draw_box(FL_THIN_UP_BOX, ax, y() + 2, kArrowWidth, th - 4, color());
    draw_box(FL_THIN_UP_BOX, ax + kArrowWidth, y() + 2, kArrowWidth, th - 4, color());
    fl_color(canLeft ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR));
    fl_draw_symbol("@<", ax + 4, y() + 6, kArrowWidth - 8, th - 12, fl_color());
    fl_color(canRight ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR));
    fl_draw_symbol("@>", ax + kArrowWidth + 4, y() + 6, kArrowWidth - 8, th - 12, fl_color());
    fl_pop_clip();
}

int TabStrip::handle(int event) {
    if (!Scrolls()) return Fl_Tabs::handle(event);
    switch (event) {
    case FL_PUSH: {
        int hit = HitTab(Fl::event_x(), Fl::event_y());
        if (hit == -2 || hit == -3) {
            ScrollBy(hit == -2 ? -1 : 1);
            return 1;
        }
        if (hit >= 0) {
            if (child(hit) != value()) {
                value(child(hit));
                set_changed();
                do_callback();
            }
            return 1;
        }
        return Fl_Group::handle(event);
    }
    case FL_DRAG:
    case FL_RELEASE:
        if (Fl::event_y() < y() + TabHeight()) return 1;
        return Fl_Group::handle(event);
    default:
        return Fl_Group::handle(event);
    }
}

int TabStrip::Current() {
    Fl_Widget* v = value();
    return v ? find(v) : -1;
}

void TabStrip::resize(int x, int y, int w, int h) {
    Fl_Widget::resize(x, y, w, h);
    const int th = TabHeight();
    for (int i = 0; i < children(); ++i) child(i)->resize(x, y + th, w, h - th);
    EnsureShown(Current());
}

} // namespace fltkui
