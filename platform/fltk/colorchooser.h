// Colour dialog drawn with FLTK in the program's language: FLTK's hue box and brightness bar,
// the three number fields of the form chosen (red, green and blue as fractions, as 0 to 255 or
// in hexadecimal, or hue, saturation and brightness) with their names beside them, the colour
// picked beside the one the dialog started with, and "确定" and "取消".
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Return_Button.H>

#include <array>
#include <functional>
#include <string>

#include "platform/fltk/nativewidgets.h"

namespace fltkui {

// A patch of one colour in a sunken frame.
class ColorChip : public Fl_Widget {
public:
    ColorChip(int x, int y, int w, int h, uchar r, uchar g, uchar b);
    void Set(uchar r, uchar g, uchar b);
    void draw() override;
    uchar r, g, b;
};

class ColorChooserWindow : public Fl_Double_Window {
public:
    // The forms of the number fields, in the order of FLTK's chooser modes.
    enum Form { kFractions, kBytes, kHex, kHsv };

    ColorChooserWindow(const std::string& titleUtf8, uchar r, uchar g, uchar b);

    // Enter takes the colour (or presses "取消" when that has the focus), wherever the pointer is.
    int handle(int event) override;
    // Shows the fields in a form and the names that go with it.
    void ShowForm(int form);
    // The colour picked, each part 0 to 255.
    void Picked(uchar& r, uchar& g, uchar& b) const;

    Fl_Color_Chooser* chooser;
    Fl_Choice* formChoice;               // the form of the fields
    std::array<Fl_Box*, 3> fieldNames;   // beside the three fields
    ColorChip* pickedChip;
    ColorChip* startChip;
    Fl_Return_Button* okButton;
    Fl_Button* cancelButton;

    bool done = false;
    bool accepted = false;

private:
    MenuItems m_forms;
};

// Shows the dialog over `owner` (null: the screen) until "确定" (true, the colour picked in r, g,
// b) or "取消", Esc or the close box (false, r, g, b unchanged). `pump` runs one round of the
// event loop.
bool RunColorChooser(const std::string& titleUtf8, Fl_Window* owner, uchar& r, uchar& g, uchar& b,
                     const std::function<void()>& pump);

}  // namespace fltkui
