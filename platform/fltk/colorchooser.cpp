#include "platform/fltk/colorchooser.h"

#include <FL/Fl.H>
#include <FL/Fl_Value_Input.H>
#include <FL/fl_draw.H>

#include <vector>

#include "platform/fltk/messagebox.h"
#include "platform/fltk/textcodec.h"

namespace fltkui {
namespace {

constexpr int kMargin = 10, kGap = 10, kRowH = 25, kNameW = 60;
// FLTK's chooser at its own size: hue box, brightness bar and a column of fields at its right.
constexpr int kChooserW = 195, kChooserH = 115;

// The forms as the list names them, and the names of the three fields in each (GBK).
const char* const kFormNames[] = {"红绿蓝(0～1)", "红绿蓝(0～255)", "红绿蓝(十六进制)", "色调饱和度亮度"};
const char* const kFieldNames[][3] = {{"红", "绿", "蓝"}, {"红", "绿", "蓝"}, {"红", "绿", "蓝"}, {"色调", "饱和度", "亮度"}};

uchar Byte(double part) { return static_cast<uchar>(255 * part + 0.5); }

ColorChooserWindow* WindowOf(Fl_Widget* w) {
    Fl_Window* top = w->as_window() ? w->as_window() : w->window();
    return static_cast<ColorChooserWindow*>(top);
}

void OnPicked(Fl_Widget* w, void*) {
    ColorChooserWindow* win = WindowOf(w);
    uchar r = 0, g = 0, b = 0;
    win->Picked(r, g, b);
    win->pickedChip->Set(r, g, b);
}

void OnForm(Fl_Widget* w, void*) {
    ColorChooserWindow* win = WindowOf(w);
    win->ShowForm(win->formChoice->value());
}

void OnOk(Fl_Widget* w, void*) {
    ColorChooserWindow* win = WindowOf(w);
    win->accepted = true;
    win->done = true;
}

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

void ColorChip::draw() {
    draw_box();
    fl_rectf(x() + Fl::box_dx(box()), y() + Fl::box_dy(box()), w() - Fl::box_dw(box()), h() - Fl::box_dh(box()), r, g,
             b);
}

ColorChooserWindow::ColorChooserWindow(const std::string& titleUtf8, uchar r, uchar g, uchar b)
    : Fl_Double_Window(2 * kMargin + kChooserW + kGap / 2 + kNameW, 2 * kMargin + kChooserH + 2 * kGap + 2 * kRowH) {
    copy_label(titleUtf8.c_str());
    chooser = new Fl_Color_Chooser(kMargin, kMargin, kChooserW, kChooserH);
    chooser->rgb(r / 255.0, g / 255.0, b / 255.0);
    chooser->callback(OnPicked);

    // The chooser's own list of forms names them in English: a list of the program's takes its
    // place, wide enough for its names; the fields get names beside them.
    Fl_Choice* own = nullptr;
    std::vector<Fl_Value_Input*> fields;
    for (int i = 0; i < chooser->children(); ++i) {
        if (auto* c = dynamic_cast<Fl_Choice*>(chooser->child(i))) own = c;
        if (auto* v = dynamic_cast<Fl_Value_Input*>(chooser->child(i))) fields.push_back(v);
    }
    const int columnX = own ? own->x() : kMargin + kChooserW - 55;
    if (own) own->hide();
    formChoice = new Fl_Choice(columnX, kMargin, w() - kMargin - columnX, kRowH);
    std::vector<std::string> forms;
    for (const char* f : kFormNames) forms.push_back(GbkToUtf8(f));
    m_forms.Set(forms, formChoice->textfont(), formChoice->textsize());
    formChoice->menu(m_forms.Menu());
    formChoice->callback(OnForm);
    const int nameX = kMargin + kChooserW + kGap / 2;
    for (size_t i = 0; i < fieldNames.size(); ++i) {
        const int y = i < fields.size() ? fields[i]->y() : kMargin + static_cast<int>(i + 1) * 30;
        fieldNames[i] = new Fl_Box(nameX, y, kNameW, kRowH);
        fieldNames[i]->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    }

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
    callback(OnCancel);
    size_range(w(), h(), w(), h());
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

void ColorChooserWindow::ShowForm(int form) {
    if (form < kFractions || form > kHsv) return;
    formChoice->value(form);
    if (chooser->mode() != form) chooser->mode(form);
    for (size_t i = 0; i < fieldNames.size(); ++i) fieldNames[i]->copy_label(GbkToUtf8(kFieldNames[form][i]).c_str());
    redraw();
}

void ColorChooserWindow::Picked(uchar& r, uchar& g, uchar& b) const {
    r = Byte(chooser->r());
    g = Byte(chooser->g());
    b = Byte(chooser->b());
}

bool RunColorChooser(const std::string& titleUtf8, Fl_Window* owner, uchar& r, uchar& g, uchar& b,
                     const std::function<void()>& pump) {
    ColorChooserWindow win(titleUtf8, r, g, b);
    PlaceOver(&win, owner);
    win.set_modal();
    win.show();
    MarkAsDialog(&win);
    while (!win.done) pump();
    win.hide();
    if (!win.accepted) return false;
    win.Picked(r, g, b);
    return true;
}

}  // namespace fltkui
