// Windows on a laptop's 1366 x 768 screen (an X server of its own): the ZD00 and XT00 sheets,
// taller than the screen, open inside it, keep their size in the window model, and every
// control of every page can be scrolled into view with the mouse wheel, where a pointer at a
// button's middle lies over that button; "读取" on a channel page, clicked there, reads the
// simulated recorder. Also the placement rules themselves, as a table.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <string>

#include "core/setcfgsheet.h"
#include "pages/recorder/jlyv32aidlg.h"
#include "pages/recorder/jlyxb00naidlg.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/screenfit.h"
#include "platform/textcodec.h"
#include "tests/support/gui/laptopscreen.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/modelbanks.h"

namespace {

// --- placement rules

struct PlaceCase {
    const char* name;
    int x, y, w, h;
    bool centred;
    fltkui::ScreenRect expect;
    bool scrolls;
};

TEST(PlaceInArea, FitsWindowAndFrameInsideTheArea) {
    const fltkui::ScreenRect area{0, 24, 1366, 744};  // a panel across the top
    const fltkui::FrameMargins frame{4, 30, 4, 6};    // room 1358 x 708 from (4, 54)
    const PlaceCase cases[] = {
        {"fits, centred", 0, 0, 600, 400, true, {4 + 379, 54 + 154, 600, 400}, false},
        {"fits where asked", 100, 200, 600, 400, false, {100, 200, 600, 400}, false},
        {"title bar above the area", 100, 10, 600, 400, false, {100, 54, 600, 400}, false},
        {"past the bottom right", 1300, 700, 600, 400, false, {762, 362, 600, 400}, false},
        {"taller: a bar beside", 0, 0, 822, 896, true, {4 + 260, 54, 838, 708}, true},
        {"taller, asked off screen", -50, -50, 910, 842, false, {4, 54, 926, 708}, true},
        {"the bar makes it too wide", 0, 0, 1350, 800, true, {4, 54, 1358, 708}, true},
        {"wider only", 0, 0, 1400, 300, true, {4, 54 + 196, 1358, 316}, true},
        {"exactly the room", 0, 0, 1358, 708, true, {4, 54, 1358, 708}, false},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fltkui::Placement p = fltkui::PlaceInArea(area, frame, c.x, c.y, c.w, c.h, c.centred, 16);
        EXPECT_EQ(p.rect.x, c.expect.x);
        EXPECT_EQ(p.rect.y, c.expect.y);
        EXPECT_EQ(p.rect.w, c.expect.w);
        EXPECT_EQ(p.rect.h, c.expect.h);
        EXPECT_EQ(p.scrolls, c.scrolls);
    }
}

// --- the sheets

struct SheetCase {
    const char* name;
    TypeId model;
    int width, height;  // the sheet's size in the window model
    int channelTab;
    int readId;         // its button that reads the channels shown
    int (*tagId)();     // the first channel's tag on that page
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

// Where a widget is on the screen.
fltkui::ScreenRect OnScreen(const Fl_Widget& w) {
    fltkui::ScreenRect r{w.x(), w.y(), w.w(), w.h()};
    for (const Fl_Window* win = w.window(); win; win = win->window()) {
        r.x += win->x();
        r.y += win->y();
    }
    return r;
}

bool Inside(const fltkui::ScreenRect& in, const fltkui::ScreenRect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

::testing::AssertionResult Within(const fltkui::ScreenRect& in, const fltkui::ScreenRect& out) {
    if (Inside(in, out)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << in.x << "," << in.y << " " << in.w << "x" << in.h << ") outside ("
                                         << out.x << "," << out.y << " " << out.w << "x" << out.h << ")";
}

// The pointer's event at a point of the screen, as FLTK takes it from the X server: for the
// top-level window, in its coordinates (FLTK's inner windows, the pages, select no pointer
// events, so the server hands those up).
void PointerEvent(Fl_Window& top, int event, int sx, int sy, int dy = 0) {
    Fl::e_x_root = sx;
    Fl::e_y_root = sy;
    Fl::e_x = sx - top.x();
    Fl::e_y = sy - top.y();
    Fl::e_dx = 0;
    Fl::e_dy = dy;
    if (event == FL_PUSH) {
        Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
        Fl::e_state |= FL_BUTTON1;
        Fl::e_is_click = 1;
        Fl::e_clicks = 0;
    } else if (event == FL_RELEASE) {
        Fl::e_state &= ~FL_BUTTON1;
    }
    Fl::handle(event, &top);
}

class SheetOnLaptop : public LaptopSheetTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    const char* WorkName() const override { return "fitscreen"; }

    fltkui::ScreenRect MiddleOfView() {
        const fltkui::ScreenRect v = ViewOnScreen();
        return {v.x + v.w / 2, v.y + v.h / 2, 1, 1};
    }

    // Turns the wheel over the middle of the window until the widget is in view, as a person
    // would; false when it cannot be brought there.
    bool WheelIntoView(const Fl_Widget& w) { return WheelIntoView(OnScreen(w)); }
    bool WheelIntoView(fltkui::ScreenRect r) {
        for (int turns = 0; turns < 200; ++turns) {
            const fltkui::ScreenRect v = ViewOnScreen();
            if (Inside(r, v)) return true;
            const int dy = r.y < v.y ? -1 : r.y + r.h > v.y + v.h ? 1 : 0;
            if (dy == 0) return false;  // beside the view: no horizontal scrolling here
            const int before = Frame()->yposition();
            const fltkui::ScreenRect m = MiddleOfView();
            PointerEvent(Top(), FL_MOVE, m.x, m.y);
            PointerEvent(Top(), FL_MOUSEWHEEL, m.x, m.y, dy);
            fltkui::PumpEvents();
            if (Frame()->yposition() == before) return false;
            r.y -= Frame()->yposition() - before;
        }
        return false;
    }
};

bool TakesInput(WndKind k) {
    switch (k) {
    case WndKind::Button:
    case WndKind::Check:
    case WndKind::Radio:
    case WndKind::Edit:
    case WndKind::ComboList:
    case WndKind::ComboEdit:
    case WndKind::IpAddress:
    case WndKind::ColorButton: return true;
    default: return false;
    }
}

TEST_P(SheetOnLaptop, LiesInsideTheScreenAndScrollsToEveryControl) {
    const SheetCase& c = GetParam();
    sim::SetUpModel(Instrument(c.model), IndexOf(c.model));
    ASSERT_TRUE(OpenSheet(c.model));
    ASSERT_TRUE(AwaitPlaced());
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, 0);
    ASSERT_EQ(sw, kLaptopW);
    ASSERT_EQ(sh, kLaptopH);
    const fltkui::ScreenRect screen{sx, sy, sw, sh};

    // The model keeps the sheet's size; the window is the part the screen holds, and scrolls.
    EXPECT_EQ(Sheet().m_hWnd->rect.Width(), c.width);
    EXPECT_EQ(Sheet().m_hWnd->rect.Height(), c.height);
    EXPECT_TRUE(Within(OnScreen(Top()), screen));
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Frame()->ContentWidth(), c.width);
    EXPECT_EQ(Frame()->ContentHeight(), c.height);
    EXPECT_GE(Frame()->View().w, c.width) << "the content is as wide as before, with the bar beside it";

    for (int tab = 0; tab < Sheet().GetPageCount(); ++tab) {
        // Back to the top, where the tabs are.
        fltkui::TabStrip& strip = *TabStripOf(Sheet());
        fltkui::ScreenRect row = OnScreen(strip);
        row.h = strip.TabHeight();
        ASSERT_TRUE(WheelIntoView(row));
        ClickTab(Sheet(), tab);
        CPropertyPage* page = Sheet().GetPage(tab);
        ASSERT_EQ(Sheet().GetActivePage(), page);
        SCOPED_TRACE("page \"" + platform::GbkToUtf8(page->GetCaption().GetString()) + "\"");
        int buttons = 0;
        for (const auto& ctl : page->m_hWnd->children) {
            Fl_Widget* w = fltkui::WidgetOf(*ctl);
            if (!w || !ctl->visible || !TakesInput(ctl->kind)) continue;
            SCOPED_TRACE("control " + std::to_string(ctl->id) + " \"" + platform::GbkToUtf8(ctl->text.GetString()) + "\"");
            ASSERT_TRUE(WheelIntoView(*w));
            const fltkui::ScreenRect r = OnScreen(*w);
            EXPECT_TRUE(Within(r, ViewOnScreen()));
            EXPECT_TRUE(Within(r, screen));
            if (ctl->kind != WndKind::Button) continue;
            ++buttons;
            // The pointer over its middle is over the button, nothing covers it.
            PointerEvent(Top(), FL_MOVE, r.x + r.w / 2, r.y + r.h / 2);
            EXPECT_EQ(Fl::belowmouse(), w);
        }
        EXPECT_GT(buttons, 0);
    }

    // The first channel page's read button, clicked where it shows, reads the recorder.
    ClickTab(Sheet(), c.channelTab);
    CPropertyPage* channels = Sheet().GetPage(c.channelTab);
    ASSERT_EQ(EditShows(*channels, c.tagId()), "");
    WndState* read = channels->m_hWnd->Child(c.readId);
    ASSERT_NE(read, nullptr);
    Fl_Widget* button = fltkui::WidgetOf(*read);
    ASSERT_TRUE(WheelIntoView(*button));
    EXPECT_GT(Frame()->yposition(), 0) << "the button row lies below the first view";
    const fltkui::ScreenRect r = OnScreen(*button);
    PointerEvent(Top(), FL_PUSH, r.x + r.w / 2, r.y + r.h / 2);
    PointerEvent(Top(), FL_RELEASE, r.x + r.w / 2, r.y + r.h / 2);
    fltkui::PumpEvents();
    EXPECT_EQ(EditShows(*channels, c.tagId()), "CH01");
    SaveShot(Sheet(), (std::string("fit_") + c.name + "_buttons.ppm").c_str());
}

int Zd00Tag() { return CJlyV32AiDlg::IdsOf(0).tag; }
int Xt00Tag() { return CJlyXB00NAiDlg::TagId(0); }

INSTANTIATE_TEST_SUITE_P(Recorders, SheetOnLaptop,
                         ::testing::Values(SheetCase{"ZD00", TypeId::ZD00, 822, 896, 7, 1087, Zd00Tag},
                                           SheetCase{"XT00", TypeId::XT00, 910, 842, 6, CJlyXB00NAiDlg::kReadGroupId, Xt00Tag}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
