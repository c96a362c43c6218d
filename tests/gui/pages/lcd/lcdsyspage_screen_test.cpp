// The GE00 regulator's system page in a real configuration sheet under X: a
// click on its tab shows the page, a click on "读取" reads the block from the
// simulated instrument and the widgets show the values. The picture is saved
// as lcd_system_page.ppm in the build tree's pictures folder, to be looked at.
// Every system page fits a common screen and draws each visible label.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/maindlg.h"
#include "core/types/typeid.h"
#include "core/setcfgsheet.h"
#include "pages/lcd/lcdjlysyscfgdlg.h"
#include "pages/lcd/lcdpidsysdlg.h"
#include "pages/lcd/lcdrjysysdlg.h"
#include "pages/lcd/lcdspidsysdlg.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"

namespace {

class LcdSystemOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "lcdsysscreen"; }
};

TEST_F(LcdSystemOnScreen, TabShowsThePageAndItReadsTheInstrument) {
    sim::InstrumentSim& inst = Instrument(TypeId::GE00);
    inst.SetFloat(74, 0.25f);
    inst.SetFloat(76, 1.5f);
    inst.SetRegs(78, {17, 3, 1, 600, 8, 30, 1, 4, 5, 6});
    ASSERT_TRUE(OpenSheet(TypeId::GE00));
    ExpectTabs(7, {{6, "系统参数"}});

    CLcdPidSysDlg& page = Sheet().m_lcdPidSysDlg;
    ASSERT_TRUE(ShowTab(6, page));
    ASSERT_TRUE(ClickButton(page, 1087));

    EXPECT_EQ(EditShows(page, 1300), "0.25");
    EXPECT_EQ(EditShows(page, 1301), "1.5");
    EXPECT_EQ(EditShows(page, 1302), "17");
    EXPECT_EQ(ListShows(page, 1303), "9600");
    EXPECT_EQ(ListShows(page, 1304), "AS");
    EXPECT_EQ(EditShows(page, 1305), "600");
    EXPECT_EQ(ListShows(page, 1313), "8");
    EXPECT_EQ(ListShows(page, 1314), "30");
    EXPECT_EQ(ListShows(page, 1306), fltkui::GbkToUtf8("有"));
    EXPECT_EQ(ListShows(page, 1312), "15s");
    EXPECT_EQ(ListShows(page, 1308), fltkui::GbkToUtf8("给定"));
    EXPECT_EQ(ListShows(page, 1310), fltkui::GbkToUtf8("阀位"));
    Picture("lcd_system_page.ppm");

    EXPECT_EQ(inst.RequestCount(), 2u);  // the model check and the block
}

class LcdSysPageOnScreen : public PageAloneOnScreen {};

TEST_P(LcdSysPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) { ExpectFitsWithLabels(3); }

INSTANTIATE_TEST_SUITE_P(Pages, LcdSysPageOnScreen,
                         ::testing::Values(Case<CLcdJlySysCfgDlg>("JlyNS00", TypeId::NS00), Case<CLcdJlySysCfgDlg>("JlyGA00", TypeId::GA00),
                                           Case<CLcdPidSysDlg>("Pid", TypeId::GE00), Case<CLcdRjySysDlg>("Rjy", TypeId::GK20),
                                           Case<CLcdsPidSysDlg>("sPid", TypeId::NU00)),
                         ScreenCaseName);

}  // namespace
