// The GE00 regulator's system page in a real configuration sheet under X: a
// click on its tab shows the page, a click on "读取" reads the block from the
// simulated instrument and the widgets show the values. The picture is saved
// as lcd_system_page.ppm in the directory the test starts in, to be looked at.
// Every system page fits a common screen and draws each visible label.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/maindlg.h"
#include "core/modeltable.h"
#include "core/setcfgsheet.h"
#include "pages/lcd/lcdjlysyscfgdlg.h"
#include "pages/lcd/lcdpidsysdlg.h"
#include "pages/lcd/lcdrjysysdlg.h"
#include "pages/lcd/lcdspidsysdlg.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/guisupport/screentest.h"
#include "tests/sim/instrumentsim.h"

namespace {

class LcdSystemOnScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "lcdsysscreen"; }
};

TEST_F(LcdSystemOnScreen, TabShowsThePageAndItReadsTheInstrument) {
    sim::InstrumentSim inst(25, 1);
    inst.SetFloat(74, 0.25f);
    inst.SetFloat(76, 1.5f);
    inst.SetRegs(78, {17, 3, 1, 600, 8, 30, 1, 4, 5, 6});

    CMainDlg main;
    ASSERT_TRUE(LinkMain(main, inst, 25));
    CSetCfgSheet sheet(g_strModelNames[25], &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    fltkui::TabStrip* strip = TabStripOf(sheet);
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 7);
    EXPECT_EQ(strip->child(6)->label(), fltkui::GbkToUtf8("系统参数"));

    ClickTab(sheet, 6);
    CLcdPidSysDlg& page = sheet.m_lcdPidSysDlg;
    ASSERT_EQ(sheet.GetActivePage(), &page);
    ASSERT_NE(page.m_hWnd, nullptr);
    EXPECT_TRUE(fltkui::WidgetOf(*page.m_hWnd)->visible());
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

    fltkui::Screenshot shot = SaveShot(sheet, "lcd_system_page.ppm");
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);

    EXPECT_EQ(inst.RequestCount(), 2u);  // the model check and the block
    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

struct ScreenCase {
    const char* name;
    int model;
    std::function<std::unique_ptr<CRegPage>()> make;
};

template <class Page>
ScreenCase Case(const char* name, int model) {
    return {name, model, [] { return std::make_unique<Page>(); }};
}

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class LcdSysPageOnScreen : public ScreenTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LcdSysPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) {
    CMainDlg main;
    main.m_nModelIndex = GetParam().model;
    std::unique_ptr<CRegPage> page = GetParam().make();
    page->SetMainDlg(&main);
    CPropertySheet sheet("参数设置");
    sheet.AddPage(page.get());
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    ExpectLabelsDraw(shot, *page, 3);
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Pages, LcdSysPageOnScreen,
                         ::testing::Values(Case<CLcdJlySysCfgDlg>("JlyNS00", 18), Case<CLcdJlySysCfgDlg>("JlyGA00", 23),
                                           Case<CLcdPidSysDlg>("Pid", 25), Case<CLcdRjySysDlg>("Rjy", 29),
                                           Case<CLcdsPidSysDlg>("sPid", 19)),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
