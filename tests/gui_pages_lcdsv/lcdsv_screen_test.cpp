// The GC00 controller's setpoint page of the third loop in a real
// configuration sheet under X: a click on its tab shows the page with the
// loop's heading, a click on "读取" selects the loop, reads its header and
// its 62 segments from the simulated instrument, and the widgets show them.
// The picture is saved as lcd_setpoint_page.ppm in the directory the test
// starts in, to be looked at.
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
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"

namespace {

// The header gives size and maximum value as text, and the pixel bytes follow as they are. Failure
// to open the file costs only the picture.
void WritePpm(const std::string& path, const fltkui::Screenshot& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    std::fwrite(s.rgb.data(), 1, s.rgb.size(), f);
    std::fclose(f);
}

// Reads the widget itself, so the test sees what a user would. A missing id is not handled; a
// wrong kind of widget yields the marker.
std::string EditShows(CWnd& page, int id) {
    auto* in = dynamic_cast<Fl_Input_*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    return in ? std::string(in->value()) : std::string("<no input>");
}

// Gives the chosen entry as UTF-8, or an empty text while nothing is chosen.
std::string ListShows(CWnd& page, int id) {
    auto* c = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    if (!c) return "<no list>";
    if (c->value() < 0 || !c->text()) return "";
    return c->text();
}

// For the backend's label widgets, such as the loop heading.
std::string LabelShows(CWnd& page, int id) {
    auto* w = dynamic_cast<fltkui::StaticText*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    return w ? w->Text() : std::string("<no text>");
}

// Holds the work directory for the test's duration; a missing display ends the test in SetUp.
class LcdSetpointOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        InstallFltkBackend();
        m_work.emplace("lcdsvscreen");
        ASSERT_TRUE(m_work->Ok());
    }
    void TearDown() override {
        fltkui::PumpEvents();
        m_work.reset();
    }
    std::optional<TempWorkDir> m_work;
};

TEST_F(LcdSetpointOnScreen, TabShowsTheLoopPageAndItReadsTheInstrument) {
    sim::InstrumentSim inst(24, 1);
    ASSERT_FALSE(inst.StartPty().empty());
    ASSERT_TRUE(inst.LinkCom(1, "data"));
    inst.AddSelectBank(90, 11, 4);
    // Segments have three registers, a float and a word. The bank names 90 as its outer select
    // register, so a segment is reached through a loop first; the trailing 2 in the calls below is
    // that loop, counted from zero.
    inst.AddSelectBank(102, 3, 62, 90);
    inst.SetItemRegs(90, 2, 91, {1});
    inst.SetItemFloat(90, 2, 92, 350.5f);
    inst.SetItemFloat(90, 2, 94, 1.25f);
    inst.SetItemFloat(90, 2, 96, -5.0f);
    // Four words in registers 98 to 101; the last one, 62, is the segment number expected in edit
    // 1101.
    inst.SetItemRegs(90, 2, 98, {2, 1, 1, 62});
    for (int i = 0; i < 62; ++i) {
        // Each segment gets its own pair of values: segment 33 (i = 32) holds 330 and 60 + 32 =
        // 92.
        inst.SetItemFloat(102, i, 103, 10.0f * static_cast<float>(i + 1), 2);
        inst.SetItemReg(102, i, 105, static_cast<uint16_t>(60 + i), 2);
    }

    CMainDlg main;
    main.m_nModelIndex = 24;
    main.m_nCommType = 0;
    main.m_nAddress = inst.Address();
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 115200, 0, 0));
    CSetCfgSheet sheet(g_strModelNames[24], &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    // Input, alarm, output and trim pages, four control pages, then the four setpoint pages.
    auto* strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 12);
    // All four setpoint tabs have the same label. They begin at 8, so the third loop's page is at
    // 10.
    for (int k = 8; k < 12; ++k) EXPECT_EQ(strip->child(k)->label(), fltkui::GbkToUtf8("设定参数")) << k;
    strip->value(strip->child(10));
    strip->do_callback();
    fltkui::PumpEvents();
    CLcdMPPidSvDlg& page = sheet.m_lcdMPPidSvDlg[2];
    ASSERT_EQ(sheet.GetActivePage(), &page);
    ASSERT_NE(page.m_hWnd, nullptr);
    EXPECT_TRUE(fltkui::WidgetOf(*page.m_hWnd)->visible());
    // The heading shows that this page object was set up for the third loop, before anything has
    // been read.
    EXPECT_EQ(LabelShows(page, 1514), fltkui::GbkToUtf8("第三控制回路"));

    ASSERT_TRUE(platform::input::Click(*page.m_hWnd->Child(1087)));
    fltkui::PumpEvents();
    EXPECT_EQ(ListShows(page, 1081), fltkui::GbkToUtf8("多段PID"));
    EXPECT_EQ(EditShows(page, 1103), "350.5");
    EXPECT_EQ(EditShows(page, 1104), "1.25");
    EXPECT_EQ(EditShows(page, 1105), "-5");
    EXPECT_EQ(ListShows(page, 1082), fltkui::GbkToUtf8("记忆段运行"));
    EXPECT_EQ(ListShows(page, 1080), fltkui::GbkToUtf8("分"));
    EXPECT_EQ(EditShows(page, 1102), "1");
    EXPECT_EQ(EditShows(page, 1101), "62");
    // Segments 1, 33 and 62 are sampled, covering both ends of the range and a point past its
    // middle.
    EXPECT_EQ(EditShows(page, 1097), "60");    // segment 1
    EXPECT_EQ(EditShows(page, 1098), "10");
    EXPECT_EQ(EditShows(page, 1099), "92");    // segment 33
    EXPECT_EQ(EditShows(page, 1279), "121");   // segment 62
    EXPECT_EQ(EditShows(page, 1280), "620");
    // The model check, the loop select and the header read take one request each, and every
    // segment takes a select and a read: 3 + 2 * 62 = 127.
    EXPECT_EQ(inst.RequestCount(), 1u + 1u + 1u + 2u * 62u);

    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    // OldDir is used because the work directory does not outlast the test.
    WritePpm(m_work->OldDir() + "/lcd_setpoint_page.ppm", shot);
    // The whole sheet, tabs and frame contents included, has to fit a 1280 by 800 screen.
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);

    // The window is destroyed while its port is still open, and the simulator stops last.
    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

}  // namespace
