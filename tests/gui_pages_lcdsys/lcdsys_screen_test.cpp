// The GE00 regulator's system page in a real configuration sheet under X: a
// click on its tab shows the page, a click on "读取" reads the block from the
// simulated instrument and the widgets show the values. The picture is saved
// as lcd_system_page.ppm in the directory the test starts in, to be looked at.
#include <gtest/gtest.h>

#include <FL/Fl_Choice.H>
#include <FL/Fl_Input_.H>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/maindlg.h"
#include "core/modeltable.h"
#include "core/setcfgsheet.h"
#include "pages/lcd/lcdpidsysdlg.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"

namespace {

void WritePpm(const std::string& path, const fltkui::Screenshot& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    std::fwrite(s.rgb.data(), 1, s.rgb.size(), f);
    std::fclose(f);
}

std::string EditShows(CWnd& page, int id) {
    auto* in = dynamic_cast<Fl_Input_*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    return in ? std::string(in->value()) : std::string("<no input>");
}

std::string ListShows(CWnd& page, int id) {
    auto* c = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    if (!c) return "<no list>";
    if (c->value() < 0 || !c->text()) return "";
    return c->text();
}

class LcdSystemOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        InstallFltkBackend();
        m_work.emplace("lcdsysscreen");
        ASSERT_TRUE(m_work->Ok());
    }
    void TearDown() override {
        fltkui::PumpEvents();
        m_work.reset();
    }
    std::optional<TempWorkDir> m_work;
};

TEST_F(LcdSystemOnScreen, TabShowsThePageAndItReadsTheInstrument) {
    sim::InstrumentSim inst(25, 1);
    ASSERT_FALSE(inst.StartPty().empty());
    ASSERT_TRUE(inst.LinkCom(1, "data"));
    inst.SetFloat(74, 0.25f);
    inst.SetFloat(76, 1.5f);
    inst.SetRegs(78, {17, 3, 1, 600, 8, 30, 1, 4, 5, 6});

    CMainDlg main;
    main.m_nModelIndex = 25;
    main.m_nCommType = 0;
    main.m_nAddress = inst.Address();
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 115200, 0, 0));
    CSetCfgSheet sheet(g_strModelNames[25], &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    auto* strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 7);
    EXPECT_EQ(strip->child(6)->label(), fltkui::GbkToUtf8("系统参数"));

    strip->value(strip->child(6));
    strip->do_callback();
    fltkui::PumpEvents();
    CLcdPidSysDlg& page = sheet.m_lcdPidSysDlg;
    ASSERT_EQ(sheet.GetActivePage(), &page);
    ASSERT_NE(page.m_hWnd, nullptr);
    EXPECT_TRUE(fltkui::WidgetOf(*page.m_hWnd)->visible());
    ASSERT_TRUE(platform::input::Click(*page.m_hWnd->Child(1087)));
    fltkui::PumpEvents();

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

    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    WritePpm(m_work->OldDir() + "/lcd_system_page.ppm", shot);
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);

    EXPECT_EQ(inst.RequestCount(), 2u);  // the model check and the block
    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

}  // namespace
