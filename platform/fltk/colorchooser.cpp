/*
 * Lets the user pick a colour in a full dialog or from a small palette, both run by a loop that
 * calls the caller's pump until the window has recorded an answer or, for the palette, is no
 * longer shown. In the dialog FLTK's chooser holds the colour and the mode, and the fields and the
 * left chip follow it. Moving the hue box or bar goes through OnPicked to chip and fields; typing
 * goes through TakeField to chooser and chip. The palette can hand over to the dialog, which then
 * starts from the same colour. The caller's r, g and b change only when a colour is accepted.
 */
#include "platform/fltk/colorchooser.h"

#include <FL/Fl.H>
#include <FL/Fl_Value_Input.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/constants.h"
#include "platform/fltk/droplist.h"
#include "platform/fltk/messagebox.h"
#include "platform/fltk/screenfit.h"
#include "platform/fltk/textcodec.h"

namespace fltkui {
namespace {

constexpr int kMargin = 10, kGap = 10, kRowH = 25, kNameW = 60;
// FLTK's chooser at its own size: hue box, brightness bar and a column of fields at its right.
constexpr int kChooserW = 195, kChooserH = 115;

// The forms as the list names them, and the names of the three fields in each (GBK).
const char* const kFormNames[] = {"红绿蓝(0～1)", "红绿蓝(0～255)", "红绿蓝(十六进制)", "色调饱和度亮度"};
// Indexed by form and then by field, so the rows must stay in the order of the Form enum, as must
// those of kFormNames, kFieldTop and kFieldTopText.
const char* const kFieldNames[][3] = {{"红", "绿", "蓝"}, {"红", "绿", "蓝"}, {"红", "绿", "蓝"}, {"色调", "饱和度", "亮度"}};

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp comes first because
// converting a number outside 0 to 255 to uchar would not give a usable part.
uchar Byte(double part) { return static_cast<uchar>(255 * std::clamp(part, 0.0, 1.0) + 0.5); }

// The largest number each field of a form takes (the least is 0), and how the range message
// names it (GBK).
constexpr double kFieldTop[][3] = {{1, 1, 1}, {255, 255, 255}, {255, 255, 255}, {6, 1, 1}};
const char* const kFieldTopText[][3] = {{"1", "1", "1"}, {"255", "255", "255"}, {"255", "255", "255"}, {"6", "1", "1"}};

bool WholeNumbers(int form) {
    return form == ColorChooserWindow::kBytes || form == ColorChooserWindow::kHex;
}

// A child finds its dialog through window(), but the close box calls back with the window itself,
// whose window() is its parent, null for a top-level one. The cast holds for ColorChooserWindow
// and its children alone.
ColorChooserWindow* WindowOf(Fl_Widget* w) {
    Fl_Window* top = w->as_window() ? w->as_window() : w->window();
    return static_cast<ColorChooserWindow*>(top);
}

// Setting the text of an input does not run its callback, so ShowValues cannot lead back through
// OnField into TakeField.
void OnPicked(Fl_Widget* w, void*) {
    ColorChooserWindow* win = WindowOf(w);
    uchar r = 0, g = 0, b = 0;
    win->Picked(r, g, b);
    win->pickedChip->Set(r, g, b);
    win->ShowValues();
}

void OnForm(Fl_Widget* w, void*) {
    ColorChooserWindow* win = WindowOf(w);
    win->ShowForm(win->formChoice->value());
}

// The callback's argument is the field's index packed into the pointer, not an address to follow.
// TakeField's result is not needed here, as it has already shown the message.
void OnField(Fl_Widget* w, void* index) {
    WindowOf(w)->TakeField(static_cast<int>(reinterpret_cast<intptr_t>(index)));
}

void OnOk(Fl_Widget* w, void*) { WindowOf(w)->Accept(); }

// "取消", Esc and the close box.
void OnCancel(Fl_Widget* w, void*) {
    ColorChooserWindow* win = WindowOf(w);
    win->accepted = false;
    win->done = true;
}

}  // namespace

ColorChip::ColorChip(int x, int y, int w, int h, uchar r, uchar g, uchar b)
    : Fl_Widget(x, y, w, h), r(r), g(g), b(b) {
    box(FL_ENGRAVED_FRAME);
}

void ColorChip::Set(uchar nr, uchar ng, uchar nb) {
    if (nr == r && ng == g && nb == b) return;
    r = nr;
    g = ng;
    b = nb;
    redraw();
}

// The engraved frame type paints no background, so the inside is filled here, with the frame's own
// offsets and sizes taken off.
void ColorChip::draw() {
    draw_box();
    fl_rectf(x() + Fl::box_dx(box()), y() + Fl::box_dy(box()), w() - Fl::box_dw(box()), h() - Fl::box_dh(box()), r, g,
             b);
}

// The size comes from the layout below: 20 + 195 + 5 + 60 = 280 wide and 20 + 115 + 20 + 50 = 205
// high. A row added to the window needs its height added here too.
ColorChooserWindow::ColorChooserWindow(const std::string& titleUtf8, uchar r, uchar g, uchar b)
    : Fl_Double_Window(2 * kMargin + kChooserW + kGap / 2 + kNameW, 2 * kMargin + kChooserH + 2 * kGap + 2 * kRowH) {
    copy_label(titleUtf8.c_str());
    chooser = new Fl_Color_Chooser(kMargin, kMargin, kChooserW, kChooserH);
    chooser->rgb(r / 255.0, g / 255.0, b / 255.0);
    chooser->callback(OnPicked);

    // The chooser's own list of forms names them in English: a list of the program's takes its
    // place, wide enough for its names. Its number fields give way to the program's edits (a
    // paste there is checked as in every edit), with names beside them.
    Fl_Choice* own = nullptr;
    // Filled in child order, which pairs the chooser's first, second and third number field with
    // fields[0], fields[1] and fields[2].
    std::vector<Fl_Value_Input*> inputs;
    for (int i = 0; i < chooser->children(); ++i) {
        if (auto* c = dynamic_cast<Fl_Choice*>(chooser->child(i))) own = c;
        if (auto* v = dynamic_cast<Fl_Value_Input*>(chooser->child(i))) inputs.push_back(v);
    }
    // The fallback keeps the dialog usable if the chooser has no such child: 10 + 195 - 55 = 150,
    // and the list then runs 120 wide to the right margin.
    const int columnX = own ? own->x() : kMargin + kChooserW - 55;
    if (own) own->hide();
    formChoice = new Fl_Choice(columnX, kMargin, w() - kMargin - columnX, kRowH);
    std::vector<std::string> forms;
    for (const char* f : kFormNames) forms.push_back(GbkToUtf8(f));
    m_forms.Set(forms, formChoice->textfont(), formChoice->textsize());
    // Fl_Choice keeps the pointer to the items and makes no copy, so they must stay in place for
    // as long as the list is used.
    formChoice->menu(m_forms.Menu());
    formChoice->callback(OnForm);
    for (size_t i = 0; i < fields.size(); ++i) {
        const bool placed = i < inputs.size();
        const int fx = placed ? inputs[i]->x() : columnX, fw = placed ? inputs[i]->w() : 55;
        const int y = placed ? inputs[i]->y() : kMargin + static_cast<int>(i + 1) * 30;
        if (placed) inputs[i]->hide();
        fields[i] = new EditInput(fx, y, fw, placed ? inputs[i]->h() : kRowH);
        // The callback runs at each edit rather than on leaving the field, so the chip follows the
        // typing and a number out of range is reported at once.
        fields[i]->when(FL_WHEN_CHANGED);
        fields[i]->callback(OnField, reinterpret_cast<void*>(static_cast<intptr_t>(i)));
    }
    const int nameX = kMargin + kChooserW + kGap / 2;
    for (size_t i = 0; i < fieldNames.size(); ++i) {
        fieldNames[i] = new Fl_Box(nameX, fields[i]->y(), kNameW, kRowH);
        fieldNames[i]->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    }

    // With the sizes above, the chips start at 10 + 115 + 10 = 135 and the buttons at 170. Both
    // columns are (280 - 20 - 10) / 2 = 125 wide, the right one starting at 145.
    const int chipY = kMargin + kChooserH + kGap, buttonY = chipY + kRowH + kGap;
    const int halfW = (w() - 2 * kMargin - kGap) / 2, rightX = w() - kMargin - halfW;
    pickedChip = new ColorChip(kMargin, chipY, halfW, kRowH, r, g, b);
    startChip = new ColorChip(rightX, chipY, halfW, kRowH, r, g, b);
    okButton = new Fl_Return_Button(kMargin, buttonY, halfW, kRowH);
    okButton->copy_label(GbkToUtf8("确定").c_str());
    okButton->callback(OnOk);
    cancelButton = new Fl_Button(rightX, buttonY, halfW, kRowH);
    cancelButton->copy_label(GbkToUtf8("取消").c_str());
    cancelButton->callback(OnCancel);
    end();
    // Takes the place of FLTK's default window callback, which merely hides the window: done would
    // stay false and the loop in RunColorChooser would go on.
    callback(OnCancel);
    size_range(w(), h(), w(), h());
    // Comes last because it writes to the list, the names and the fields, which must all exist by
    // now.
    ShowForm(kBytes);
}

int ColorChooserWindow::handle(int event) {
    // FLTK offers a key the focus did not take to the widget under the pointer first, and the
    // chooser's fields keep Enter: it is taken here before it goes round.
    if (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
        (Fl::focus() == cancelButton ? static_cast<Fl_Button*>(cancelButton) : okButton)->do_callback();
        return 1;
    }
    return Fl_Double_Window::handle(event);
}

// A value outside the enum, such as the -1 of a list with nothing chosen, is ignored. The mode is
// set before ShowValues, which reads it to choose units and format. Text that was out of range is
// lost on a change of form, since the fields are filled again from the chooser's colour.
void ColorChooserWindow::ShowForm(int form) {
    if (form < kFractions || form > kHsv) return;
    formChoice->value(form);
    if (chooser->mode() != form) chooser->mode(form);
    for (size_t i = 0; i < fieldNames.size(); ++i) fieldNames[i]->copy_label(GbkToUtf8(kFieldNames[form][i]).c_str());
    for (EditInput* f : fields) f->type(WholeNumbers(form) ? FL_INT_INPUT : FL_FLOAT_INPUT);
    ShowValues();
    redraw();
}

// A red of 128 reads 0.502, 128 or 0x80 depending on the form. Three decimals are enough to get a
// byte back: 0.502 * 255 + 0.5 = 128.51, which Byte cuts to 128.
void ColorChooserWindow::ShowValues() {
    const int form = chooser->mode();
    const double parts[3] = {form == kHsv ? chooser->hue() : chooser->r(),
                             form == kHsv ? chooser->saturation() : chooser->g(),
                             form == kHsv ? chooser->value() : chooser->b()};
    for (size_t i = 0; i < fields.size(); ++i) {
        char text[32];
        if (form == kFractions || form == kHsv) std::snprintf(text, sizeof text, "%.3f", parts[i]);
        else std::snprintf(text, sizeof text, form == kHex ? "0x%02X" : "%d", Byte(parts[i]));
        fields[i]->value(text);
    }
}

// Reads the text by the chooser's mode, so "80" is 80 as a byte and 128 in hexadecimal, where a
// leading 0x is accepted as well. The parsed number is left in value even when the answer is
// false. The hue may go up to 6 while its two neighbours stop at 1.
bool ColorChooserWindow::FieldValue(int index, double& value) const {
    const int form = chooser->mode();
    const char* text = fields[static_cast<size_t>(index)]->value();
    // Blank, or a sign alone, is 0, as the number it begins.
    if (form == kBytes) value = static_cast<double>(std::strtol(text, nullptr, 10));
    else if (form == kHex) value = static_cast<double>(std::strtol(text, nullptr, 16));
    else value = std::strtod(text, nullptr);
    return value >= 0 && value <= kFieldTop[form][index];
}

void ColorChooserWindow::Refuse(int index) {
    EditInput* f = fields[static_cast<size_t>(index)];
    MessageBoxParams mp;
    mp.text = GbkToUtf8((std::string("请输入0～") + kFieldTopText[chooser->mode()][index] + "之间的数值。").c_str());
    mp.caption = GbkToUtf8("错误");
    mp.type = MB_OK | MB_ICONEXCLAMATION;
    mp.owner = this;
    mp.font = FL_HELVETICA;
    mp.fontSize = FL_NORMAL_SIZE;
    // The message runs the event loop, in which the dialog may be closed or destroyed. The tracker
    // tells whether the field still exists before it is touched again.
    Fl_Widget_Tracker alive(f);
    RunMessageBox(mp, pump ? pump : [] { Fl::wait(); });
    // Back in the field, what it holds selected for typing over.
    if (!alive.exists() || done) return;
    f->take_focus();
    // The cursor goes to the end and the mark to 0, which selects the whole text.
    f->position(f->size(), 0);
}

// The edited field is checked first, so the message is about what was just typed. If another field
// is out of range the answer is still true, but the colour stays as it was. The fields are not
// written back: in the fractions form a "0" on its way to "0.5" would turn into "0.000" under the
// cursor.
bool ColorChooserWindow::TakeField(int index) {
    if (index < 0 || index >= static_cast<int>(fields.size())) return false;
    double parts[3] = {};
    if (!FieldValue(index, parts[index])) {
        Refuse(index);
        return false;
    }
    for (int i = 0; i < 3; ++i)
        if (i != index && !FieldValue(i, parts[i])) return true;  // taken with that one, once it is mended
    const int form = chooser->mode();
    if (form == kHsv) chooser->hsv(parts[0], parts[1], parts[2]);
    else if (form == kFractions) chooser->rgb(parts[0], parts[1], parts[2]);
    else chooser->rgb(parts[0] / 255, parts[1] / 255, parts[2] / 255);
    uchar r = 0, g = 0, b = 0;
    // Setting the chooser's colour from code does not run its callback, so OnPicked does not
    // update the chip and it is done here.
    Picked(r, g, b);
    pickedChip->Set(r, g, b);
    return true;
}

// The fields are checked again because a refused text stays in its field and nothing stops the
// user from going on to the button. At the first bad one done stays false and the dialog stays
// open. The parsed numbers are dropped, as the result comes from the chooser.
void ColorChooserWindow::Accept() {
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        double value = 0;
        if (!FieldValue(i, value)) {
            Refuse(i);
            return;
        }
    }
    accepted = true;
    done = true;
}

void ColorChooserWindow::Picked(uchar& r, uchar& g, uchar& b) const {
    r = Byte(chooser->r());
    g = Byte(chooser->g());
    b = Byte(chooser->b());
}

bool RunColorChooser(const std::string& titleUtf8, Fl_Window* owner, uchar& r, uchar& g, uchar& b,
                     const std::function<void()>& pump) {
    ColorChooserWindow win(titleUtf8, r, g, b);
    // The range message is run with the same pump as the dialog, so whatever the caller does in a
    // round goes on while the message is up.
    win.pump = pump;
    PlaceOver(&win, owner);
    // FLTK takes the modal state into account when the window is shown, so it is set before
    // show().
    win.set_modal();
    win.show();
    MarkAsDialog(&win);
    while (!win.done) pump();
    win.hide();
    if (!win.accepted) return false;
    win.Picked(r, g, b);
    return true;
}

// --- the palette

namespace {

// The colours of the palette, in rows of five.
constexpr uchar kPalette[][3] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};
constexpr int kCell = 18, kCellGap = 4, kEdge = 4, kMoreH = 24;

ColorPaletteWindow* PaletteOf(Fl_Widget* w) {
    return static_cast<ColorPaletteWindow*>(w->as_window() ? w->as_window() : w->window());
}

// Nothing is closed here. The answer ends the loop in RunColorPalette, which then reads the
// colour, so both must be set before this returns.
void OnCell(Fl_Widget* w, void*) {
    auto* cell = static_cast<PaletteCell*>(w);
    ColorPaletteWindow* win = PaletteOf(w);
    win->r = cell->r;
    win->g = cell->g;
    win->b = cell->b;
    win->answer = ColorPaletteWindow::Answer::kPicked;
}

void OnMore(Fl_Widget* w, void*) { PaletteOf(w)->answer = ColorPaletteWindow::Answer::kMore; }

}  // namespace

PaletteCell::PaletteCell(int x, int y, int w, int h, uchar r, uchar g, uchar b)
    : Fl_Button(x, y, w, h), r(r), g(g), b(b) {
    clear_visible_focus();  // the palette marks the one in hand
    box(FL_THIN_UP_BOX);
    down_box(FL_THIN_DOWN_BOX);
    callback(OnCell);
}

// The pressed look comes from value(), which the constructor of the palette sets on the cell of
// the starting colour. An 18 pixel cell leaves a patch of 12 after the inset of 3 on both sides.
void PaletteCell::draw() {
    draw_box(value() ? down_box() : box(), FL_BACKGROUND_COLOR);
    const int inset = 3;
    fl_rectf(x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset, r, g, b);
    fl_color(FL_DARK3);
    fl_rect(x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset);
}

// Twenty colours make (20 + 4) / 5 = 4 rows, the division rounding a part row up. That gives 8 +
// 90 + 16 = 114 wide and 8 + 4 * 22 + 24 = 120 high, the gap under the last row setting the button
// apart.
ColorPaletteWindow::ColorPaletteWindow(uchar r, uchar g, uchar b)
    : Fl_Double_Window(2 * kEdge + kColumns * kCell + (kColumns - 1) * kCellGap,
                       2 * kEdge + (static_cast<int>(std::size(kPalette)) + kColumns - 1) / kColumns * (kCell + kCellGap) +
                           kMoreH),
      r(r), g(g), b(b) {
    box(FL_UP_BOX);
    for (size_t i = 0; i < std::size(kPalette); ++i) {
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const uchar* c = kPalette[i];
        auto* cell = new PaletteCell(kEdge + column * (kCell + kCellGap), kEdge + row * (kCell + kCellGap), kCell, kCell,
                                     c[0], c[1], c[2]);
        // When no cell has the starting colour, none is pressed and the mark stays on cell 0.
        if (c[0] == r && c[1] == g && c[2] == b) {
            cell->value(1);
            current = static_cast<int>(i);
        }
        cells.push_back(cell);
    }
    moreButton = new Fl_Button(kEdge, h() - kEdge - kMoreH, w() - 2 * kEdge, kMoreH);
    moreButton->copy_label(GbkToUtf8("其他颜色...").c_str());
    moreButton->callback(OnMore);
    moreButton->clear_visible_focus();
    end();
    clear_border();
    set_override();
    set_modal();
}

int ColorPaletteWindow::handle(int event) {
    switch (event) {
    case FL_PUSH: {
        const int ex = Fl::event_x(), ey = Fl::event_y();
        // Positions are relative to the palette, and the grab set in RunColorPalette brings
        // presses from elsewhere here too. A press inside goes on to the base class and so to the
        // cell or button under it.
        if (ex < 0 || ey < 0 || ex >= w() || ey >= h()) {
            answer = Answer::kCancelled;  // a click outside closes it
            return 1;
        }
        break;
    }
    case FL_KEYBOARD:
    case FL_SHORTCUT: {
        // The palette holds the pointer and the keys while it is up: it moves its own mark.
        const int more = static_cast<int>(cells.size());
        const int rows = (more + kColumns - 1) / kColumns;
        int next = current;
        switch (Fl::event_key()) {
        case FL_Escape: answer = Answer::kCancelled; return 1;
        case FL_Enter:
        case FL_KP_Enter:
        case ' ': (current == more ? static_cast<Fl_Widget*>(moreButton) : cells[static_cast<size_t>(current)])->do_callback(); return 1;
        case FL_Left: next = current == more ? more - 1 : std::max(0, current - 1); break;
        case FL_Right: next = std::min(more, current + 1); break;
        // From the button the mark goes to the first cell of the last row, (4 - 1) * 5 = 15; in
        // the top row it stays.
        case FL_Up: next = current == more ? (rows - 1) * kColumns : (current >= kColumns ? current - kColumns : current); break;
        // A step past the last row ends on the button: from 17, min(20, 22) = 20.
        case FL_Down: next = current == more ? more : std::min(more, current + kColumns); break;
        // Tab goes round all 21 positions. Backwards adds 20 instead of taking 1 off, so the
        // remainder is not negative: from 0 it gives 20.
        case FL_Tab: next = (Fl::event_state() & FL_SHIFT) ? (current + more) % (more + 1) : (current + 1) % (more + 1); break;
        default: return 1;
        }
        if (next != current) {
            current = next;
            // The dotted frame lies outside the cell it marks, so the whole window is drawn again
            // to wipe the old one.
            redraw();
        }
        return 1;
    }
    default: break;
    }
    return Fl_Double_Window::handle(event);
}

// The mark goes on after the children. It reaches 2 pixels out, which fits within the 4 pixel gaps
// and edge, and the line style is put back so that later lines are solid.
void ColorPaletteWindow::draw() {
    Fl_Double_Window::draw();
    const Fl_Widget* mark = Marked();
    fl_color(FL_FOREGROUND_COLOR);
    fl_line_style(FL_DOT);
    fl_rect(mark->x() - 2, mark->y() - 2, mark->w() + 4, mark->h() + 4);
    fl_line_style(0);
}

Fl_Widget* ColorPaletteWindow::Marked() const {
    if (current >= 0 && current < static_cast<int>(cells.size())) return cells[static_cast<size_t>(current)];
    return moreButton;
}

bool RunColorPalette(Fl_Widget* button, const std::string& titleUtf8, uchar& r, uchar& g, uchar& b,
                     const std::function<void()>& pump) {
    Fl_Window* owner = button ? button->top_window() : nullptr;
    ColorPaletteWindow palette(r, g, b);
    if (button && button->window()) {
        // As a dropped list: under the button, its left edges at the button's, above it where
        // there is no room below.
        const ScreenRect at = OnScreen(*button);
        const DropPlace place = PlaceDropList(at, WorkArea(at.x, at.y, false), palette.w(), palette.h());
        // The palette takes just the corner of the place and keeps its own size.
        palette.position(place.rect.x, place.rect.y);
    } else {
        PlaceOver(&palette, owner);
    }
    palette.show();
    Fl::grab(&palette);
    while (palette.answer == ColorPaletteWindow::Answer::kNone && palette.shown()) pump();
    // Released before the colour dialog may open, since a grab left on the hidden palette would
    // keep the events from it.
    if (Fl::grab() == &palette) Fl::grab(nullptr);
    palette.hide();
    switch (palette.answer) {
    case ColorPaletteWindow::Answer::kPicked:
        r = palette.r;
        g = palette.g;
        b = palette.b;
        return true;
    // r, g and b still hold the starting colour here, so the dialog opens with it.
    case ColorPaletteWindow::Answer::kMore: return RunColorChooser(titleUtf8, owner, r, g, b, pump);
    default: return false;
    }
}

}  // namespace fltkui
