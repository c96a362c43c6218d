// The regulator's input page in the real configuration sheet under X: the
// sheet of the BQ30 opens on it, "读取" reads all 16 channels from the
// simulated instrument through the sheet's main window, and the widgets show
// the values, a code the list does not hold as nothing chosen. The page fits
// a common screen; the picture is saved as bq30_input_page.ppm in the
// directory the test starts in.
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

std::string Shown(CWnd& page, int id) {
    auto* in = dynamic_cast<Fl_Input_*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    return in ? std::string(in->value()) : std::string("<no input>");
}

// The entry the choice widget shows, "" when none.
std::string Chosen(CWnd& page, int id) {
    auto* c = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    if (!c) return "<no choice>";
    return c->value() >= 0 && c->text() ? std::string(c->text()) : std::string();
}

class BqInputPageOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        static bool installed = false;
        if (!installed) {
            InstallFltkBackend();
            installed = true;
        }
        m_work.emplace("bqscreen");
        ASSERT_TRUE(m_work->Ok());
    }
    void TearDown() override {
        fltkui::PumpEvents();
        m_work.reset();
    }
    std::optional<TempWorkDir> m_work;
};

TEST_F(BqInputPageOnScreen, SheetOpensOnTheInputPageAndReadShowsTheChannels) {
    sim::InstrumentSim inst(54, 1);
    inst.AddSelectBank(40, 11, 16);
    for (int k = 0; k < 16; ++k) {
        inst.SetItemRegs(40, k, 41, {static_cast<uint16_t>(k == 2 ? 40 : 24), 3, static_cast<uint16_t>(k), 1});
        inst.SetItemFloat(40, k, 45, -1.5f);
        inst.SetItemFloat(40, k, 47, 100.0f + static_cast<float>(k));
        inst.SetItemFloat(40, k, 49, 0.5f);
        inst.SetItemRegs(40, k, 51, {static_cast<uint16_t>(k == 15 ? 0 : 1)});
    }
    ASSERT_FALSE(inst.StartPty().empty());
    ASSERT_TRUE(inst.LinkCom(1, m_work->Path() + "/data"));

    CMainDlg main;
    main.m_nModelIndex = 54;
    main.m_nAddress = 1;
    main.m_nCommType = 0;
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 115200, 0, 0));
    CSetCfgSheet sheet(g_strModelNames[54] + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_BQ30AiCfgDlg);
    BQ30AiCfgDlg& page = sheet.m_BQ30AiCfgDlg;
    ASSERT_NE(page.m_hWnd, nullptr);

    ASSERT_TRUE(platform::input::Click(*page.m_hWnd->Child(1087)));
    fltkui::PumpEvents();
    EXPECT_EQ(inst.RequestCount(), 1u + 2u * 16u);
    EXPECT_EQ(Shown(page, 1898), "-1.5");                       // channel 1 range low
    EXPECT_EQ(Shown(page, 1899 + 6 * 15), "115");               // channel 16 range high
    EXPECT_EQ(Shown(page, 1897 + 6 * 9), "9");                  // channel 10 filter
    EXPECT_EQ(Chosen(page, 1895), "4-20mA");                    // channel 1 signal
    EXPECT_EQ(Chosen(page, 1895 + 6 * 2), "");                  // channel 3: code 40
    EXPECT_EQ(Chosen(page, 1896), fltkui::GbkToUtf8("kPa"));    // unit code 3
    EXPECT_EQ(Chosen(page, 1991), fltkui::GbkToUtf8("1位"));
    EXPECT_EQ(Chosen(page, 1354 + 15), fltkui::GbkToUtf8("16路"));
    EXPECT_EQ(Chosen(page, 1354), fltkui::GbkToUtf8("温度"));
    EXPECT_EQ(page.m_signal[2], 40);
    EXPECT_TRUE(page.GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());

    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    WritePpm(m_work->OldDir() + "/bq30_input_page.ppm", shot);
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);

    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

}  // namespace
