// A colour button opens the colour dialog (FLTK's palette in a window of the
// program's language); the colour picked reaches the model before the dialog's
// click handler runs, and cancelling keeps the old one. The dialog's texts are
// all Chinese whatever form its fields take, a colour typed into its fields
// key by key is the one picked, and timers keep firing while it is open.
#include <FL/Fl_Choice.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Value_Input.H>

#include <cctype>

#include "fltk_fixture.h"
#include "xprops.h"
#include "platform/fltk/colorchooser.h"
#include "platform/fltk/nativewidgets.h"
#include "tests/support/gui/screentest.h"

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

// Picks r, g, b in the open palette and presses OK, or presses Cancel.
void AnswerPalette(Fl_Window* win, int r, int g, int b, bool ok) {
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

    ColorDialog dlg;
    fltkui::ColorSwatch* swatch = nullptr;
};

TEST_F(ColourButton, ColourPickedInThePaletteReachesTheModelBeforeTheHandler) {
    CColorButton& button = Button();
    WhenModal([](Fl_Window*) { return true; }, [](Fl_Window* w) { AnswerPalette(w, 200, 100, 50, true); });
    swatch->do_callback();
    EXPECT_EQ(button.GetColor(), RGB(200, 100, 50));
    EXPECT_EQ(swatch->rgb, RGB(200, 100, 50));
    EXPECT_EQ(dlg.seen, (std::vector<COLORREF>{RGB(200, 100, 50)}));

    WhenModal([](Fl_Window*) { return true; }, [](Fl_Window* w) { AnswerPalette(w, 9, 9, 9, false); });
    swatch->do_callback();
    EXPECT_EQ(button.GetColor(), RGB(200, 100, 50));
    EXPECT_EQ(dlg.seen.size(), 1u);
}

// Runs act on the colour dialog as soon as it is up; another window in its place fails the test
// and is closed.
void WhenColourDialog(std::function<void(fltkui::ColorChooserWindow&)> act) {
    WhenModal([](Fl_Window*) { return true; }, [act](Fl_Window* w) {
        auto* c = dynamic_cast<fltkui::ColorChooserWindow*>(w);
        if (!c) {
            ADD_FAILURE() << "the colour button opened another window: \"" << (w->label() ? w->label() : "") << "\"";
            w->do_callback();
            return;
        }
        act(*c);
    });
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

int FieldsShown(fltkui::ColorChooserWindow& w) {
    int n = 0;
    for (int i = 0; i < w.chooser->children(); ++i)
        if (dynamic_cast<Fl_Value_Input*>(w.chooser->child(i)) && w.chooser->child(i)->visible()) ++n;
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
        Fl_Value_Input* red = nullptr;
        for (int i = 0; i < c.chooser->children() && !red; ++i) red = dynamic_cast<Fl_Value_Input*>(c.chooser->child(i));
        ASSERT_NE(red, nullptr);
        ClickIn(&c, red->x() + red->w() - 4, red->y() + red->h() / 2);
        PressKeyIn(&c, XK_End);
        for (int n = red->input.size(); n > 0; --n) PressKeyIn(&c, XK_BackSpace);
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

TEST_F(ColourButton, TimersFireWhileTheColourDialogIsOpen) {
    dlg.SetTimer(7, 5);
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
