// A colour button opens FLTK's palette; the colour picked reaches the model
// before the dialog's click handler runs, and cancelling keeps the old one.
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Return_Button.H>

#include "fltk_fixture.h"
#include "platform/fltk/nativewidgets.h"

namespace {

constexpr int kColor = 1600;

class ColorDialog : public CDialog {
public:
    ColorDialog() : CDialog(Template()) {}
    std::vector<COLORREF> seen;

protected:
    void OnColor() { seen.push_back(static_cast<CColorButton*>(GetDlgItem(kColor))->GetColor()); }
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

TEST_F(FltkTest, ColourPickedInThePaletteReachesTheModelBeforeTheHandler) {
    ColorDialog dlg;
    ASSERT_TRUE(dlg.Create());
    auto& button = *static_cast<CColorButton*>(dlg.GetDlgItem(kColor));
    button.SetColor(RGB(1, 2, 3));
    auto* swatch = dynamic_cast<fltkui::ColorSwatch*>(fltkui::WidgetOf(*button.m_hWnd));
    ASSERT_NE(swatch, nullptr);

    WhenModal([](Fl_Window*) { return true; }, [](Fl_Window* w) { AnswerPalette(w, 200, 100, 50, true); });
    swatch->do_callback();
    EXPECT_EQ(button.GetColor(), RGB(200, 100, 50));
    EXPECT_EQ(swatch->rgb, RGB(200, 100, 50));
    EXPECT_EQ(dlg.seen, (std::vector<COLORREF>{RGB(200, 100, 50)}));

    WhenModal([](Fl_Window*) { return true; }, [](Fl_Window* w) { AnswerPalette(w, 9, 9, 9, false); });
    swatch->do_callback();
    EXPECT_EQ(button.GetColor(), RGB(200, 100, 50));
    EXPECT_EQ(dlg.seen.size(), 1u);
    dlg.DestroyWindow();
}

}  // namespace
