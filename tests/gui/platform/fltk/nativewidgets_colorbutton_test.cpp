// A colour button drops a palette of colours in five columns with a button for further
// colours, which opens the colour dialog (FLTK's hue box and bar in a window of the program's
// language); the colour picked reaches the model before the dialog's click handler runs, and
// closing or cancelling keeps the old one. The dialog's texts are all Chinese whatever form its
// fields take, a colour typed into its fields key by key is the one picked, a number outside a
// field's range is refused with the range message, and timers keep firing while it is open.
#include <FL/Fl_Choice.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Value_Input.H>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "fltk_fixture.h"
#include "xprops.h"
#include "platform/fltk/colorchooser.h"
#include "platform/fltk/nativewidgets.h"
#include "pngfile.h"
#include "screenshot_util.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/keysym.h>

namespace {

constexpr int kColor = 1600;

class ColorDialog : public CDialog {
public:
    ColorDialog() : CDialog(Template()) {}
    std::vector<COLORREF> seen;
    int ticks = 0;

protected:
    void OnColor() { seen.push_back(static_cast<CColorButton*>(GetDlgItem(kColor))->GetColor()); }
    // Timer 7 cancels the open colour dialog at its third tick.
    void OnTimer(UINT_PTR id) {
        if (id != 7 || ++ticks != 3) return;
        if (auto* w = dynamic_cast<fltkui::ColorChooserWindow*>(ModalWindow())) w->cancelButton->do_callback();
    }
    DECLARE_MESSAGE_MAP()

private:
    static DlgTemplate Template() {
        DlgTemplate t{.id = 9601, .caption = "颜色", .cx = 80, .cy = 40, .controls = {}};
        t.controls = {ColorPicker(kColor).At(8, 8, 30, 14)};
        return t;
    }
};

BEGIN_MESSAGE_MAP(ColorDialog, CDialog)
    ON_BN_CLICKED(kColor, &ColorDialog::OnColor)
    ON_WM_TIMER()
END_MESSAGE_MAP()

template <class W>
W* FindChild(Fl_Group* g) {
    for (int i = 0; i < g->children(); ++i) {
        if (auto* w = dynamic_cast<W*>(g->child(i))) return w;
        if (Fl_Group* sub = g->child(i)->as_group())
            if (W* w = FindChild<W>(sub)) return w;
    }
    return nullptr;
}

// Picks r, g, b in the open colour dialog and presses OK, or presses Cancel.
void AnswerDialog(Fl_Window* win, int r, int g, int b, bool ok) {
    auto* chooser = FindChild<Fl_Color_Chooser>(win);
    ASSERT_NE(chooser, nullptr);
    chooser->rgb(r / 255.0, g / 255.0, b / 255.0);
    if (ok) {
        auto* button = FindChild<Fl_Return_Button>(win);
        ASSERT_NE(button, nullptr);
        button->do_callback();
    } else {
        win->do_callback();  // the close box cancels
    }
}

// A dialog with a colour button showing RGB(1, 2, 3).
class ColourButton : public FltkTest {
protected:
    void SetUp() override {
        FltkTest::SetUp();
        ASSERT_TRUE(dlg.Create());
        Button().SetColor(RGB(1, 2, 3));
        swatch = dynamic_cast<fltkui::ColorSwatch*>(fltkui::WidgetOf(*Button().m_hWnd));
        ASSERT_NE(swatch, nullptr);
    }
    void TearDown() override {
        if (dlg.GetSafeHwnd()) dlg.DestroyWindow();
        FltkTest::TearDown();
    }
    CColorButton& Button() { return *static_cast<CColorButton*>(dlg.GetDlgItem(kColor)); }
    // The palette dropped by a click on the button, as it shows on `screen` (its picture saved).
    void ExpectPalette(const char* screen);

    ColorDialog dlg;
    fltkui::ColorSwatch* swatch = nullptr;
};

// Runs act on the next modal window that `ready` takes, which must be a W; another window in
// its place fails the test (`opener` opened it) and is closed.
template <class W>
void WhenModalIs(const char* opener, std::function<bool(Fl_Window*)> ready, std::function<void(W&)> act) {
    WhenModal(std::move(ready), [opener, act](Fl_Window* w) {
        auto* win = dynamic_cast<W*>(w);
        if (!win) {
            ADD_FAILURE() << opener << " opened another window: \"" << (w->label() ? w->label() : "") << "\"";
            w->do_callback();
            return;
        }
        act(*win);
    });
}

// Runs act on the palette as soon as it is up.
void WhenPalette(std::function<void(fltkui::ColorPaletteWindow&)> act) {
    WhenModalIs<fltkui::ColorPaletteWindow>("the colour button", [](Fl_Window*) { return true; }, std::move(act));
}

// Asks the palette for further colours, then runs act on the colour dialog as soon as it is up.
void WhenColourDialog(std::function<void(fltkui::ColorChooserWindow&)> act) {
    WhenPalette([act](fltkui::ColorPaletteWindow& p) {
        p.moreButton->do_callback();
        WhenModalIs<fltkui::ColorChooserWindow>(
            "further colours", [](Fl_Window* w) { return !dynamic_cast<fltkui::ColorPaletteWindow*>(w); }, act);
    });
}

TEST_F(ColourButton, ColourPickedInTheDialogReachesTheModelBeforeTheHandler) {
    CColorButton& button = Button();
    WhenColourDialog([](fltkui::ColorChooserWindow& w) { AnswerDialog(&w, 200, 100, 50, true); });
    swatch->do_callback();
    EXPECT_EQ(button.GetColor(), RGB(200, 100, 50));
    EXPECT_EQ(swatch->rgb, RGB(200, 100, 50));
    EXPECT_EQ(dlg.seen, (std::vector<COLORREF>{RGB(200, 100, 50)}));

    WhenColourDialog([](fltkui::ColorChooserWindow& w) { AnswerDialog(&w, 9, 9, 9, false); });
    swatch->do_callback();
    EXPECT_EQ(button.GetColor(), RGB(200, 100, 50));
    EXPECT_EQ(dlg.seen.size(), 1u);
}

// The palette as the operator sees it: dropped under the button, the colours in five columns of
// equal cells, the button's own colour pressed and marked, and under them one button, for
// further colours (no "automatic" colour).
using ColourButtonOnLaptop = LaptopOnly<ColourButton>;

TEST_F(ColourButton, PaletteShowsFiveColumnsAndAButtonForFurtherColours) { ExpectPalette("1280x1024"); }
TEST_F(ColourButtonOnLaptop, PaletteShowsFiveColumnsAndAButtonForFurtherColours) { ExpectPalette("1366x768"); }

void ColourButton::ExpectPalette(const char* screen) {
    Button().SetColor(RGB(255, 0, 0));
    std::set<int> columns, rows;
    std::set<std::pair<int, int>> sizes;
    std::vector<std::string> otherButtons;
    int belowButton = -1, leftOfButton = -1, moreTop = -1, cellsBottom = 0, pressed = 0;
    COLORREF focused = 0;
    WhenPalette([&](fltkui::ColorPaletteWindow& p) {
        for (fltkui::PaletteCell* c : p.cells) {
            columns.insert(c->x());
            rows.insert(c->y());
            sizes.insert({c->w(), c->h()});
            cellsBottom = std::max(cellsBottom, c->y() + c->h());
            if (c->value()) ++pressed;
            if (p.Marked() == c) focused = RGB(c->r, c->g, c->b);
        }
        for (int i = 0; i < p.children(); ++i) {
            auto* b = dynamic_cast<Fl_Button*>(p.child(i));
            if (b && !dynamic_cast<fltkui::PaletteCell*>(b)) otherButtons.push_back(b->label() ? b->label() : "");
        }
        moreTop = p.moreButton->y();
        Fl_Window* owner = swatch->window();
        belowButton = p.y_root() - (owner->y_root() + swatch->y() + swatch->h());
        leftOfButton = p.x_root() - (owner->x_root() + swatch->x());
        fltkui::Screenshot shot;
        HandleSent();
        ASSERT_TRUE(CaptureScreen(p.x_root() - 20, p.y_root() - 40, p.w() + 40, p.h() + 60, shot));
        ASSERT_TRUE(WritePng(std::string("colour_palette_") + screen + ".png", shot.width, shot.height, shot.rgb));
        PressKeyIn(&p, XK_Escape);
    });
    ASSERT_TRUE(AwaitViewable(WindowOf(dlg)));
    SendClick(WindowOf(dlg), swatch->x() + swatch->w() / 2, swatch->y() + swatch->h() / 2, HandleSent);
    EXPECT_EQ(columns.size(), 5u);
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(sizes.size(), 1u) << "cells of one size";
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(focused, RGB(255, 0, 0));
    EXPECT_EQ(otherButtons, std::vector<std::string>{Utf8("其他颜色...")});
    EXPECT_GE(moreTop, cellsBottom) << "under the colours";
    EXPECT_EQ(belowButton, 0);
    EXPECT_EQ(leftOfButton, 0);
    EXPECT_EQ(Button().GetColor(), RGB(255, 0, 0)) << "Esc keeps the colour";
    EXPECT_TRUE(dlg.seen.empty());
}

struct PaletteCase {
    const char* name;
    // What the operator does in the palette: clicks cell `cell` (-1: none), else presses `key`
    // (after Right `rights` times), else clicks outside it.
    int cell;
    unsigned long key;
    int rights;
    bool picked;
    COLORREF color;  // what the button then shows
};

void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }

class PaletteAnswer : public ColourButton, public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(PaletteAnswer, PicksTheColourOrKeepsTheOldOne) {
    const PaletteCase& c = GetParam();
    Button().SetColor(RGB(0, 0, 128));  // the fifth colour
    WhenPalette([&](fltkui::ColorPaletteWindow& p) {
        if (c.cell >= 0) {
            fltkui::PaletteCell* cell = p.cells[static_cast<size_t>(c.cell)];
            SendClick(&p, cell->x() + cell->w() / 2, cell->y() + cell->h() / 2, HandleSent);
        } else if (c.key) {
            for (int i = 0; i < c.rights; ++i) PressKeyIn(&p, XK_Right);
            PressKeyIn(&p, c.key);
        } else {
            SendClick(&p, p.w() + 30, p.h() / 2, HandleSent);
        }
    });
    ASSERT_TRUE(AwaitViewable(WindowOf(dlg)));
    SendClick(WindowOf(dlg), swatch->x() + swatch->w() / 2, swatch->y() + swatch->h() / 2, HandleSent);
    EXPECT_EQ(ModalWindow(), nullptr) << "the palette closed";
    EXPECT_EQ(Button().GetColor(), c.color);
    EXPECT_EQ(dlg.seen, c.picked ? std::vector<COLORREF>{c.color} : std::vector<COLORREF>{});
}

INSTANTIATE_TEST_SUITE_P(
    Palette, PaletteAnswer,
    ::testing::Values(PaletteCase{"ClickedColour", 13, 0, 0, true, RGB(255, 0, 0)},
                      PaletteCase{"EnterOnTheOneInFocus", -1, XK_Return, 0, true, RGB(0, 0, 128)},
                      PaletteCase{"ArrowThenSpace", -1, XK_space, 1, true, RGB(128, 0, 128)},
                      PaletteCase{"Escape", -1, XK_Escape, 2, false, RGB(0, 0, 128)},
                      PaletteCase{"ClickOutside", -1, 0, 0, false, RGB(0, 0, 128)}),
    [](const auto& info) { return std::string(info.param.name); });

// "其他颜色..." clicked: the dialog opens on the button's colour, and what it picks is taken.
TEST_F(ColourButton, FurtherColoursOpensTheDialogOnTheButtonsColour) {
    uchar start[3] = {};
    WhenPalette([&](fltkui::ColorPaletteWindow& p) {
        WhenModal([](Fl_Window* w) { return dynamic_cast<fltkui::ColorChooserWindow*>(w) != nullptr; },
                  [&](Fl_Window* w) {
                      auto& c = *static_cast<fltkui::ColorChooserWindow*>(w);
                      start[0] = c.startChip->r, start[1] = c.startChip->g, start[2] = c.startChip->b;
                      AnswerDialog(w, 10, 20, 30, true);
                  });
        SendClick(&p, p.moreButton->x() + p.moreButton->w() / 2, p.moreButton->y() + p.moreButton->h() / 2, HandleSent);
    });
    ASSERT_TRUE(AwaitViewable(WindowOf(dlg)));
    SendClick(WindowOf(dlg), swatch->x() + swatch->w() / 2, swatch->y() + swatch->h() / 2, HandleSent);
    EXPECT_EQ(std::vector<int>(start, start + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Button().GetColor(), RGB(10, 20, 30));
    EXPECT_EQ(dlg.seen, std::vector<COLORREF>{RGB(10, 20, 30)});
}

// Every text a window shows: its title, the labels of its widgets and the entries of its lists.
void CollectTexts(Fl_Widget* w, std::vector<std::string>& out) {
    if (w->label() && *w->label()) out.push_back(w->label());
    if (auto* c = dynamic_cast<Fl_Choice*>(w))
        for (int i = 0; i < c->size() - 1; ++i)
            if (c->text(i)) out.push_back(c->text(i));
    if (Fl_Group* g = w->as_group())
        for (int i = 0; i < g->children(); ++i)
            if (g->child(i)->visible()) CollectTexts(g->child(i), out);
}

bool HasLatinLetters(const std::string& s) {
    for (char c : s)
        if (std::isalpha(static_cast<unsigned char>(c))) return true;
    return false;
}

// The names beside the fields shown, top to bottom.
std::vector<std::string> FieldNames(fltkui::ColorChooserWindow& w) {
    std::vector<std::string> out;
    for (Fl_Box* b : w.fieldNames)
        if (b->label() && *b->label()) out.push_back(b->label());
    return out;
}

// Number fields shown: the program's, and none of the toolkit's own.
int FieldsShown(fltkui::ColorChooserWindow& w) {
    int n = 0;
    for (int i = 0; i < w.chooser->children(); ++i)
        if (dynamic_cast<Fl_Value_Input*>(w.chooser->child(i)) && w.chooser->child(i)->visible()) n += 10;
    for (fltkui::EditInput* f : w.fields)
        if (f->visible()) ++n;
    return n;
}

struct FormCase {
    int form;
    std::vector<const char*> names;  // GBK
};

TEST_F(ColourButton, ColourDialogSpeaksTheProgramsLanguageInEveryForm) {
    std::vector<std::string> forms, latin, title, buttons;
    std::vector<std::vector<std::string>> names;
    std::vector<int> fields;
    const FormCase cases[] = {{0, {"红", "绿", "蓝"}}, {2, {"红", "绿", "蓝"}}, {3, {"色调", "饱和度", "亮度"}}, {1, {"红", "绿", "蓝"}}};
    WhenColourDialog([&](fltkui::ColorChooserWindow& c) {
        for (int i = 0; i < c.formChoice->size() - 1; ++i) forms.push_back(c.formChoice->text(i));
        title.push_back(c.label());
        buttons = {c.okButton->label(), c.cancelButton->label()};
        // As it opens: 0 to 255.
        names.push_back(FieldNames(c));
        fields.push_back(FieldsShown(c));
        for (const FormCase& f : cases) {
            c.formChoice->value(f.form);
            c.formChoice->do_callback();
            names.push_back(FieldNames(c));
            fields.push_back(FieldsShown(c));
            std::vector<std::string> texts;
            CollectTexts(&c, texts);
            for (const std::string& t : texts)
                if (HasLatinLetters(t)) latin.push_back(t);
        }
        c.cancelButton->do_callback();
    });
    swatch->do_callback();
    EXPECT_EQ(latin, std::vector<std::string>{});
    EXPECT_EQ(title, std::vector<std::string>{Utf8("颜色")});
    EXPECT_EQ(buttons, (std::vector<std::string>{Utf8("确定"), Utf8("取消")}));
    EXPECT_EQ(forms, (std::vector<std::string>{Utf8("红绿蓝(0～1)"), Utf8("红绿蓝(0～255)"), Utf8("红绿蓝(十六进制)"),
                                                Utf8("色调饱和度亮度")}));
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], (std::vector<std::string>{Utf8("红"), Utf8("绿"), Utf8("蓝")}));
    EXPECT_EQ(fields[0], 3);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].form);
        std::vector<std::string> expected;
        for (const char* n : cases[i].names) expected.push_back(Utf8(n));
        EXPECT_EQ(names[i + 1], expected);
        EXPECT_EQ(fields[i + 1], static_cast<int>(expected.size())) << "a name beside each field shown";
    }
}

// A dialog to the window manager, as the message boxes are: no minimise or maximise buttons.
TEST_F(ColourButton, ColourDialogIsAFixedSizeDialogWithoutMinimiseOrMaximise) {
    std::vector<long> type, mwm;
    bool fixed = false;
    WhenColourDialog([&](fltkui::ColorChooserWindow& c) {
        type = WindowProperty(&c, "_NET_WM_WINDOW_TYPE");
        mwm = WindowProperty(&c, "_MOTIF_WM_HINTS");
        fixed = FixedSize(&c);
        c.cancelButton->do_callback();
    });
    swatch->do_callback();
    EXPECT_EQ(type, std::vector<long>{AtomOf("_NET_WM_WINDOW_TYPE_DIALOG")});
    ASSERT_EQ(mwm.size(), 5u);
    EXPECT_EQ(mwm[1] & (1 | 8 | 16), 0);
    EXPECT_EQ(mwm[2] & (1 | 32 | 64), 0);
    EXPECT_TRUE(fixed);
}

// The operator clicks into the red field, types 200 one key at a time, and Enter takes it (the
// pointer still over the field, which FLTK offers the key first).
TEST_F(ColourButton, ColourTypedIntoTheFieldsIsPicked) {
    uchar chip[3] = {}, start[3] = {};
    WhenColourDialog([&](fltkui::ColorChooserWindow& c) {
        fltkui::EditInput* red = c.fields[0];
        ClickIn(&c, red->x() + red->w() - 4, red->y() + red->h() / 2);
        PressKeyIn(&c, XK_End);
        for (int n = red->size(); n > 0; --n) PressKeyIn(&c, XK_BackSpace);
        TypeIn(&c, "200");
        PressKeyIn(&c, XK_Tab);
        chip[0] = c.pickedChip->r, chip[1] = c.pickedChip->g, chip[2] = c.pickedChip->b;
        start[0] = c.startChip->r, start[1] = c.startChip->g, start[2] = c.startChip->b;
        PressKeyIn(&c, XK_Return);
    });
    swatch->do_callback();
    EXPECT_EQ(Button().GetColor(), RGB(200, 2, 3));
    EXPECT_EQ(dlg.seen, (std::vector<COLORREF>{RGB(200, 2, 3)}));
    EXPECT_EQ(std::vector<int>(chip, chip + 3), (std::vector<int>{200, 2, 3})) << "the colour picked shows";
    EXPECT_EQ(std::vector<int>(start, start + 3), (std::vector<int>{1, 2, 3})) << "beside the one it started with";
}

struct RangeCase {
    const char* name;
    int form;
    int field;
    const char* keys;     // typed into the emptied field, the last one out of the range
    const char* message;  // GBK
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class DialogRange : public ColourButton, public ::testing::WithParamInterface<RangeCase> {};

// The operator empties a field and types a number out of its range: the last key gets the range
// message and leaves the colour as it was; the field keeps the focus and what was typed,
// selected, so that the next key replaces it. Enter with it still there tells the range again
// and keeps the dialog open; a number in the range then is taken.
TEST_P(DialogRange, NumberOutOfTheRangeIsNoColour) {
    const RangeCase& c = GetParam();
    // Each box that the next key should bring is answered once it is up (two boxes in a row
    // would look alike to a watcher of every box).
    std::vector<std::string> boxes;
    auto answerNextBox = [&boxes] {
        WhenModal(IsMessageBox, [&boxes](Fl_Window* box) {
            boxes.push_back(BoxText(box));
            PressBoxButton(box, 0);
        });
    };
    std::vector<std::string> afterKey, afterEnter;
    std::string held, heldAfterEnter, retyped;
    int caret = -1, mark = -1;
    bool focused = false, openAfterEnter = false;
    uchar before[3] = {}, after[3] = {}, taken[3] = {};
    WhenColourDialog([&](fltkui::ColorChooserWindow& w) {
        w.formChoice->value(c.form);
        w.formChoice->do_callback();
        fltkui::EditInput* f = w.fields[static_cast<size_t>(c.field)];
        ClickIn(&w, f->x() + f->w() - 4, f->y() + f->h() / 2);
        PressKeyIn(&w, XK_End);
        for (int n = f->size(); n > 0; --n) PressKeyIn(&w, XK_BackSpace);
        const std::string keys = c.keys;
        TypeIn(&w, keys.substr(0, keys.size() - 1));
        before[0] = w.pickedChip->r, before[1] = w.pickedChip->g, before[2] = w.pickedChip->b;
        answerNextBox();
        TypeIn(&w, keys.substr(keys.size() - 1));
        afterKey = boxes;
        after[0] = w.pickedChip->r, after[1] = w.pickedChip->g, after[2] = w.pickedChip->b;
        held = f->value();
        caret = f->position();
        mark = f->mark();
        focused = Fl::focus() == f;
        answerNextBox();
        PressKeyIn(&w, XK_Return);
        afterEnter = boxes;
        openAfterEnter = !w.done;
        heldAfterEnter = f->value();
        TypeIn(&w, "0");
        retyped = f->value();
        taken[0] = w.pickedChip->r, taken[1] = w.pickedChip->g, taken[2] = w.pickedChip->b;
        PressKeyIn(&w, XK_Return);
    });
    swatch->do_callback();
    const std::string message = Utf8(c.message);
    EXPECT_EQ(afterKey, std::vector<std::string>{message});
    EXPECT_EQ(std::vector<int>(after, after + 3), std::vector<int>(before, before + 3)) << "the colour stays";
    EXPECT_EQ(held, c.keys);
    EXPECT_TRUE(focused);
    EXPECT_EQ(caret, static_cast<int>(held.size()));
    EXPECT_EQ(mark, 0);
    EXPECT_EQ(afterEnter, (std::vector<std::string>{message, message}));
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(heldAfterEnter, c.keys);
    EXPECT_EQ(retyped, "0");
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(Button().GetColor(), RGB(taken[0], taken[1], taken[2]));
    EXPECT_EQ(dlg.seen, std::vector<COLORREF>{RGB(taken[0], taken[1], taken[2])});
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DialogRange,
    ::testing::Values(RangeCase{"AboveAByte", 1, 0, "999", "请输入0～255之间的数值。"},
                      RangeCase{"JustAboveAByte", 1, 1, "300", "请输入0～255之间的数值。"},
                      RangeCase{"BelowZero", 1, 2, "-5", "请输入0～255之间的数值。"},
                      RangeCase{"AboveAByteInHexadecimal", 2, 0, "0x1FF", "请输入0～255之间的数值。"},
                      RangeCase{"AboveOneAsAFraction", 0, 1, "1.5", "请输入0～1之间的数值。"},
                      RangeCase{"HueAboveSix", 3, 0, "7", "请输入0～6之间的数值。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourButton, TimersFireWhileTheColourDialogIsOpen) {
    dlg.SetTimer(7, 5);
    WhenPalette([](fltkui::ColorPaletteWindow& p) { p.moreButton->do_callback(); });
    // Should the timers stop, the dialog is closed from outside after a while, and the test fails instead of hanging.
    static bool forced;
    forced = false;
    auto rescue = [](void*) {
        forced = true;
        if (auto* w = dynamic_cast<fltkui::ColorChooserWindow*>(ModalWindow())) w->cancelButton->do_callback();
    };
    Fl::add_timeout(20.0, rescue);
    swatch->do_callback();
    Fl::remove_timeout(rescue);
    dlg.KillTimer(7);
    EXPECT_FALSE(forced) << "no timer fired while the dialog was open";
    EXPECT_EQ(dlg.ticks, 3);
    EXPECT_EQ(Button().GetColor(), RGB(1, 2, 3));
    EXPECT_TRUE(dlg.seen.empty());
}

}  // namespace
