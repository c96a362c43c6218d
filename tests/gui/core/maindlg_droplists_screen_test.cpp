// The main window's drop-down lists in real windows, clicked open as the operator does: the type
// list (59 entries, a drop height of 213 dialog units) opens under its box at that height with
// a scroll bar, the chosen type in view, on a common 1280 x 1024 screen with the KM00 chosen
// and on a laptop's 1366 x 768 with the XT00; a type picked with the keys is taken as a click
// on it is; every other list of the window opens in place too. Pictures of the whole screen
// with the type list open: typelist_<screen>.ppm.
#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "platform/fltk/droplist.h"
#include "platform/textcodec.h"
#include "tests/support/gui/droplistscreen.h"
#include "tests/support/gui/laptopscreen.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"
#include "tests/support/typearg.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/keysym.h>

namespace {

constexpr int kTypeList = 1100;
constexpr int kTypeDropHeight = 213 * 2;  // pixels

struct ScreenCase {
    const char* name;
    TypeId model;
    int width, height;
};

class TypeList : public ScreenTest {
protected:
    const char* WorkName() const override { return "typelist"; }

    void ExpectOpensInPlace(const ScreenCase& c) {
        int sx, sy, sw, sh;
        Fl::screen_xywh(sx, sy, sw, sh, 0);
        ASSERT_EQ(sw, c.width);
        ASSERT_EQ(sh, c.height);
        CMainDlg main;
        ASSERT_TRUE(main.Create());
        main.m_nModelIndex = IndexOf(c.model);
        main.UpdateData(FALSE);
        main.OnSelTypeChanged();
        HandleSent();
        WndState& node = *main.m_hWnd->Child(kTypeList);

        fltkui::DropListWindow* list = ClickToDrop(node);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(DropsInPlace(node, *list));
        EXPECT_FALSE(list->OpensAbove());
        EXPECT_EQ(list->h(), kTypeDropHeight);
        EXPECT_EQ(list->Count(), kTypeCount);
        EXPECT_TRUE(list->Scrolls());
        EXPECT_EQ(list->Highlighted(), IndexOf(c.model));
        EXPECT_LE(list->FirstShown(), IndexOf(c.model));
        EXPECT_LT(IndexOf(c.model), list->FirstShown() + list->RowsInView());
        fltkui::Screenshot shot;
        ASSERT_TRUE(CaptureScreen(shot));
        WritePpm(std::string("typelist_") + c.name + ".ppm", shot);

        // A neighbour type, by the keys: the window takes it as a click on it.
        const int at = IndexOf(c.model), other = at > 0 ? at - 1 : at + 1;
        KeyToList(at > 0 ? XK_Up : XK_Down);
        KeyToList(XK_Return);
        EXPECT_EQ(fltkui::DropListWindow::Shown(), nullptr);
        EXPECT_EQ(main.m_nModelIndex, other);
        const TypeRow& picked = kTypeRows[other];
        EXPECT_EQ(main.m_cbVersion.GetCount(), picked.versions.count);
        CString name;
        main.m_cbModel.GetLBText(other, name);
        EXPECT_EQ(ListShows(main, kTypeList), platform::GbkToUtf8(name.GetString()));

        EXPECT_GE(ExpectEveryListDropsInPlace(main), 6);
        main.DestroyWindow();
    }
};

TEST_F(TypeList, OpensInsideACommonScreenAtItsDropHeight) {
    // Its place and height are worked out for that screen; a lower one has a test of its own.
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, 0);
    if (sw != 1280 || sh != 1024) GTEST_SKIP() << "needs a 1280 x 1024 screen, this one is " << sw << " x " << sh;
    ExpectOpensInPlace({"1280x1024", TypeId::KM00, 1280, 1024});
}

class TypeListOnLaptop : public TypeList {
protected:
    void SetUp() override {
        if (!LaptopScreenUp()) GTEST_SKIP() << "needs the laptop screen: run it alone";
        TypeList::SetUp();
    }
};

TEST_F(TypeListOnLaptop, OpensInsideTheScreenAtItsDropHeight) {
    ExpectOpensInPlace({"1366x768", TypeId::XT00, kLaptopW, kLaptopH});
}

}  // namespace
