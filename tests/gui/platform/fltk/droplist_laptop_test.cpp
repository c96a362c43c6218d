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

class ScrolledListOnLaptop : public LaptopSheetTest {
protected:
    const char* WorkName() const override { return "scrolledlist"; }

    // From the top of the sheet, turns the wheel down over the view's middle one notch at a time
    // until a shown drop-down list or combo of the page shows only in part, cut by the bottom or the top
    // edge of the view; that list, null when none ever is.
    const WndState* WheelUntilListCut(CWnd& page, bool atBottom) {
        WheelToTop(*page.m_hWnd);
        for (int turns = 0; turns < 200; ++turns) {
            const ScreenRect v = ViewOnScreen();
            const int edge = atBottom ? v.y + v.h : v.y;
            for (const auto& ctl : page.m_hWnd->children) {
                if ((ctl->kind != WndKind::ComboList && ctl->kind != WndKind::ComboEdit) || !ctl->IsShown() || ctl->items.empty()) continue;
                const ScreenRect c = ControlOnScreen(*ctl);
                if (c.y < edge && c.y + c.h > edge) return ctl.get();
            }
            const int before = Frame()->yposition();
            SendWheel(&Top(), v.x + v.w / 2 - Top().x(), v.y + v.h / 2 - Top().y(), 1, HandleSent);
            if (Frame()->yposition() == before) return nullptr;
        }
        return nullptr;
    }
};

TEST_F(ScrolledListOnLaptop, ControlPartlyOffTheViewDropsInPlaceInsideTheScreen) {
    sim::SetUpModel(Instrument(TypeId::ZD00), IndexOf(TypeId::ZD00));
    ASSERT_TRUE(OpenSheet(TypeId::ZD00));
    ASSERT_NE(fltkui::ScrollFrameOf(&Top()), nullptr) << "the sheet should scroll on this screen";
    // The lists are placed from where the window is known to be.
    ASSERT_TRUE(AwaitPlaced());
    // The display page: rows of lists one under the other.
    ClickTab(Sheet(), 2);
    CPropertyPage& display = *Sheet().GetPage(2);
    ASSERT_EQ(Sheet().GetActivePage(), &display);
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, 0);
    ASSERT_EQ(sh, kLaptopH);

    for (const bool atBottom : {true, false}) {
        const char* name = atBottom ? "bottom" : "top";
        SCOPED_TRACE(name);
        const WndState* ctl = WheelUntilListCut(display, atBottom);
        ASSERT_NE(ctl, nullptr);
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
        WritePpm(std::string("droplist_laptop_") + name + ".ppm", shot);
        KeyToList(XK_Escape);
        EXPECT_EQ(fltkui::DropListWindow::Shown(), nullptr);
        EXPECT_EQ(ctl->curSel, sel);
    }
}

}  // namespace
