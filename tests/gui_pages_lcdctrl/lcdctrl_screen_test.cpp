// The GC00 controller's control page of its third loop in a real
// configuration sheet under X: the tab shows the loop heading the sheet gave,
// a click on "读取" selects loop 3 and reads its block, and the widgets show
// the values. The picture is saved as lcd_control_page.ppm in the directory
// the test starts in, to be looked at.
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
#include "pages/lcd/lcdmppidctrldlg.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"

namespace {

// Saves the RGB bytes unchanged behind a P6 header. A file that cannot be opened is passed over,
// since the picture is only for looking at.
void WritePpm(const std::string& path, const fltkui::Screenshot& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    std::fwrite(s.rgb.data(), 1, s.rgb.size(), f);
    std::fclose(f);
}

// What the input widget holds, which is not necessarily what the page has read. The id must belong
// to a child of the page.
std::string EditShows(CWnd& page, int id) {
    auto* in = dynamic_cast<Fl_Input_*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    return in ? std::string(in->value()) : std::string("<no input>");
}

// An empty text means that nothing is selected; the marker means that the widget is no list.
std::string ListShows(CWnd& page, int id) {
    auto* c = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    if (!c) return "<no list>";
    if (c->value() < 0 || !c->text()) return "";
    return c->text();
}

// Labels are the backend's own StaticText widgets and are asked for their text directly.
std::string StaticShows(CWnd& page, int id) {
    auto* s = dynamic_cast<fltkui::StaticText*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    return s ? s->Text() : std::string("<no static>");
}

class LcdControlOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        static bool installed = false;
        // The flag outlives the fixture object, which GoogleTest makes anew for each test.
        if (!installed) {
            InstallFltkBackend();
            installed = true;
        }
        m_work.emplace("lcdctrlscreen");
        ASSERT_TRUE(m_work->Ok());
    }
    void TearDown() override {
        // Leftover events are dealt with before the work directory is released.
        fltkui::PumpEvents();
        m_work.reset();
    }
    std::optional<TempWorkDir> m_work;
};

TEST_F(LcdControlOnScreen, ThirdLoopTabReadsItsLoop) {
    sim::InstrumentSim inst(24, 1);
    ASSERT_FALSE(inst.StartPty().empty());
    ASSERT_TRUE(inst.LinkCom(1, "data"));
    // Four loops of 32 registers each behind select register 106.
    inst.AddSelectBank(106, 32, 4);
    for (int loop = 0; loop < 4; ++loop) {
        // Only the third loop (index 2) has 0 in its first word, and its second word is 12, so
        // reading a neighbouring loop would show up in the widgets.
        inst.SetItemRegs(106, loop, 107, {static_cast<uint16_t>(loop == 2 ? 0 : 1), static_cast<uint16_t>(10 + loop)});
        inst.SetItemFloat(106, loop, 117, 2.5f * static_cast<float>(loop + 1));
        inst.SetItemReg(106, loop, 133, 3);
        inst.SetItemFloat(106, loop, 136, -1.25f);
    }

    CMainDlg main;
    main.m_nModelIndex = 24;
    main.m_nCommType = 0;
    main.m_nAddress = inst.Address();
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 115200, 0, 0));
    CSetCfgSheet sheet(g_strModelNames[24], &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    auto* strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 8);
    // The four control tabs carry the same label, so only the position tells them apart: they
    // start at 4, which puts the third loop at 6.
    for (int k = 4; k < 8; ++k) EXPECT_EQ(strip->child(k)->label(), fltkui::GbkToUtf8("控制参数")) << k;

    strip->value(strip->child(6));
    strip->do_callback();
    fltkui::PumpEvents();
    CLcdMPPidCtrlDlg& page = sheet.m_lcdMPPidCtrlDlg[2];
    ASSERT_EQ(sheet.GetActivePage(), &page);
    ASSERT_NE(page.m_hWnd, nullptr);
    EXPECT_TRUE(fltkui::WidgetOf(*page.m_hWnd)->visible());
    EXPECT_EQ(StaticShows(page, 1514), fltkui::GbkToUtf8("第三控制回路"));

    // Forgets the requests made so far, so the count and the index below start at the click.
    inst.ClearLog();
    ASSERT_TRUE(platform::input::Click(*page.m_hWnd->Child(1087)));
    fltkui::PumpEvents();
    EXPECT_EQ(ListShows(page, 1310), fltkui::GbkToUtf8("关闭控制"));
    EXPECT_EQ(EditShows(page, 1311), "12");
    // The third loop's float, 2.5 * (2 + 1).
    EXPECT_EQ(EditShows(page, 1320), "7.5");
    // The register holds 3 and the list counts from zero, so its fourth entry is shown.
    EXPECT_EQ(ListShows(page, 1330), fltkui::GbkToUtf8("通道4"));
    EXPECT_EQ(EditShows(page, 1329), "-1.25");
    // Model check, loop select with value 2, block read.
    ASSERT_EQ(inst.RequestCount(), 3u);
    const std::vector<uint8_t> select = inst.Requests()[1];
    ASSERT_GE(select.size(), 9u);
    // Byte 0, the instrument's address, is skipped. The rest is a Modbus write of multiple
    // registers (0x10): start register 106, one register, two data bytes, value 2. Loops count
    // from zero on the wire, so the third is sent as 2.
    EXPECT_EQ(std::vector<uint8_t>(select.begin() + 1, select.begin() + 9),
              (std::vector<uint8_t>{0x10, 0, 106, 0, 1, 2, 0, 2}));

    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    WritePpm(m_work->OldDir() + "/lcd_control_page.ppm", shot);
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);

    // Closes from the user's side inwards: window, port, instrument.
    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

}  // namespace
