// Colour dialog drawn with FLTK in the program's language: FLTK's hue box and brightness bar,
// the three number fields of the form chosen (red, green and blue as fractions, as 0 to 255 or
// in hexadecimal, or hue, saturation and brightness) with their names beside them, the colour
// picked beside the one the dialog started with, and "确定" and "取消". A number outside its
// form's range is no colour: the range message, and the field keeps the focus with its text
// selected. And the palette a colour button opens: a few colours in five columns and a button
// for further colours, which opens the dialog.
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
#include <vector>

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
    // The fields show the colour of the hue box and bar in the form shown.
    void ShowValues();
    // Takes what field `index` holds as a part of the colour; false, after the range message,
    // when it is out of its range.
    bool TakeField(int index);
    // "确定": the colour is taken unless a field holds a number out of its range.
    void Accept();

    Fl_Color_Chooser* chooser;
    Fl_Choice* formChoice;               // the form of the fields
    std::array<EditInput*, 3> fields;    // the parts of the colour, in the form shown
    std::array<Fl_Box*, 3> fieldNames;   // beside the three fields
    ColorChip* pickedChip;
    ColorChip* startChip;
    Fl_Return_Button* okButton;
    Fl_Button* cancelButton;

    bool done = false;
    bool accepted = false;
    std::function<void()> pump;  // runs the range message's loop

private:
    // What field `index` holds; false when it is out of its range.
    bool FieldValue(int index, double& value) const;
    void Refuse(int index);

    MenuItems m_forms;
};

// Shows the dialog over `owner` (null: the screen) until "确定" (true, the colour picked in r, g,
// b) or "取消", Esc or the close box (false, r, g, b unchanged). `pump` runs one round of the
// event loop.
bool RunColorChooser(const std::string& titleUtf8, Fl_Window* owner, uchar& r, uchar& g, uchar& b,
                     const std::function<void()>& pump);

// A colour of the palette: a patch that is a button.
class PaletteCell : public Fl_Button {
public:
    PaletteCell(int x, int y, int w, int h, uchar r, uchar g, uchar b);
    void draw() override;
    uchar r, g, b;
};

// The palette a colour button drops: the colours in rows of five (the one the button shows
// pressed), then the button for further colours. One of them is marked with a dotted frame (the
// button's colour, else the first): the arrows and Tab move the mark, Enter or the space bar
// presses what it marks, as a click does. Esc or a click outside closes the palette.
class ColorPaletteWindow : public Fl_Double_Window {
public:
    static constexpr int kColumns = 5;
    ColorPaletteWindow(uchar r, uchar g, uchar b);
    int handle(int event) override;
    void draw() override;

    std::vector<PaletteCell*> cells;
    Fl_Button* moreButton;
    int current = 0;  // the cell marked; cells.size() for the further-colours button
    Fl_Widget* Marked() const;

    enum class Answer { kNone, kPicked, kMore, kCancelled };
    Answer answer = Answer::kNone;
    uchar r, g, b;  // the colour picked
};

// Drops the palette under `button` (above it where the screen has no room below) until a
// colour is picked (true, r, g, b set), further colours are asked for (the colour dialog,
// titled `titleUtf8`, then picks), or it is closed (false, r, g, b unchanged).
bool RunColorPalette(Fl_Widget* button, const std::string& titleUtf8, uchar& r, uchar& g, uchar& b,
                     const std::function<void()>& pump);

}  // namespace fltkui
