// Dropped lists on a laptop's 1366 x 768 screen (an X server of its own), where the ZD00 sheet
// is taller than the screen and scrolls: a list whose control the wheel has left showing only
// in part, at the bottom or at the top edge of the view, clicked where it shows, opens in
// place for its control and inside the screen, and Escape closes it with nothing changed.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/setcfgsheet.h"
#include "pages/recorder/jlyv32aidlg.h"
#include "platform/fltk/droplist.h"
#include "platform/fltk/screenfit.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/gui/droplistscreen.h"
#include "tests/support/gui/laptopscreen.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/support/gui/xevents.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/keysym.h>

namespace {

using fltkui::ScreenRect;

class ScrolledListOnLaptop : public SheetScreenTest {
protected:
    void SetUp() override {
        if (!LaptopScreenUp()) GTEST_SKIP() << "needs the laptop screen: run it alone";
        SheetScreenTest::SetUp();
    }
    void TearDown() override {
        if (LaptopScreenUp()) SheetScreenTest::TearDown();
    }
    const char* WorkName() const override { return "scrolledlist"; }

    Fl_Window& Top() { return *fltkui::WidgetOf(*Sheet().m_hWnd)->as_window(); }
    fltkui::ScrollFrame& Frame() { return *fltkui::ScrollFrameOf(&Top()); }
    ScreenRect ViewOnScreen() {
        ScreenRect v = Frame().View();
        v.x += Top().x();
        v.y += Top().y();
        return v;
    }

    // Turns the wheel down over the view's middle one notch at a time until the control shows
    // only in part, cut by the bottom or the top edge of the view; false when it never does.
    bool WheelUntilPartlyShown(const WndState& ctl, bool atBottom) {
        for (int turns = 0; turns < 200; ++turns) {
            const ScreenRect c = ControlOnScreen(ctl), v = ViewOnScreen();
            const int bottom = v.y + v.h;
            if (atBottom ? c.y < bottom && c.y + c.h > bottom : c.y < v.y && c.y + c.h > v.y) return true;
            const int before = Frame().yposition();
            SendWheel(&Top(), v.x + v.w / 2 - Top().x(), v.y + v.h / 2 - Top().y(), 1, HandleSent);
            if (Frame().yposition() == before) return false;
        }
        return false;
    }
};

TEST_F(ScrolledListOnLaptop, ControlPartlyOffTheViewDropsInPlaceInsideTheScreen) {
    sim::SetUpModel(Instrument(TypeId::ZD00), IndexOf(TypeId::ZD00));
    ASSERT_TRUE(OpenSheet(TypeId::ZD00));
    ASSERT_NE(fltkui::ScrollFrameOf(&Top()), nullptr) << "the sheet should scroll on this screen";
    ClickTab(Sheet(), 7);
    CPropertyPage& channels = *Sheet().GetPage(7);
    ASSERT_EQ(Sheet().GetActivePage(), &channels);
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, 0);
    ASSERT_EQ(sh, kLaptopH);

    // The last row's list entering the view from below, then the first row's leaving it at the top.
    struct Edge {
        const char* name;
        int id;
        bool atBottom;
    };
    for (const Edge& e : {Edge{"bottom", CJlyV32AiDlg::IdsOf(6).almNumber[3], true},
                          Edge{"top", CJlyV32AiDlg::IdsOf(0).stype, false}}) {
        SCOPED_TRACE(e.name);
        const WndState* ctl = channels.m_hWnd->Child(e.id);
        ASSERT_NE(ctl, nullptr);
        // From the top of the sheet down to the last row; from where the first row shows whole
        // on until it leaves.
        if (e.atBottom) WheelToTop(*ctl);
        else ASSERT_TRUE(WheelIntoView(*ctl));
        ASSERT_TRUE(WheelUntilPartlyShown(*ctl, e.atBottom));
        const int sel = ctl->curSel;

        // A click in the middle of the part that shows.
        const ScreenRect c = ControlOnScreen(*ctl), v = ViewOnScreen();
        const int top = std::max(c.y, v.y), bottom = std::min(c.y + c.h, v.y + v.h);
        SendClick(&Top(), c.x + c.w / 2 - Top().x(), (top + bottom) / 2 - Top().y(), HandleSent);
        fltkui::DropListWindow* list = fltkui::DropListWindow::Shown();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Control(), fltkui::WidgetOf(*ctl));
        EXPECT_TRUE(DropsInPlace(*ctl, *list));
        EXPECT_GE(list->y(), sy);
        EXPECT_LE(list->y() + list->h(), sy + sh);
        fltkui::Screenshot shot;
        ASSERT_TRUE(CaptureScreen(shot));
        WritePpm(std::string("droplist_laptop_") + e.name + ".ppm", shot);
        KeyToList(XK_Escape);
        EXPECT_EQ(fltkui::DropListWindow::Shown(), nullptr);
        EXPECT_EQ(ctl->curSel, sel);
    }
}

}  // namespace
