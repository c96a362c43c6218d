// The GE00 regulator's configuration sheet in a real window under X: its
// first tab, the input page, reads both channels from the simulated
// instrument into its widgets, and a click on the fourth tab opens the trim
// page, which reads its trim channels. The picture of each is saved as a
// PPM file in the directory the test starts in, to be looked at.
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

// The entry the widget shows, in UTF-8.
std::string Chosen(CWnd& page, int id) {
    auto* choice = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    if (!choice) return "<no choice>";
    const Fl_Menu_Item* item = choice->mvalue();
    return item && item->label() ? std::string(item->label()) : std::string();
}

class LcdSheetOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        static bool installed = false;
        if (!installed) {
            InstallFltkBackend();
            installed = true;
        }
        m_work.emplace("lcdscreen");
        ASSERT_TRUE(m_work->Ok());
    }
    void TearDown() override {
        fltkui::PumpEvents();
        m_work.reset();
    }
    void Save(CWnd& top, const char* name) {
        fltkui::Screenshot shot;
        ASSERT_TRUE(fltkui::CaptureWindow(*top.m_hWnd, shot));
        WritePpm(m_work->OldDir() + "/" + name, shot);
        EXPECT_GT(shot.width, 0);
    }
    std::optional<TempWorkDir> m_work;
};

TEST_F(LcdSheetOnScreen, InputAndTrimPagesReadTheInstrument) {
    sim::InstrumentSim inst(25, 1);
    inst.AddSelectBank(40, 14, 2);
    inst.AddSelectBank(69, 4, 8);
    inst.SetItemRegs(40, 1, 41, {22, 12, 8, 2});  // "4-20mA", "m3/h", filter 8, "2位"
    inst.SetItemFloat(40, 1, 47, 250.5f);
    inst.SetItemFloat(69, 5, 70, -0.25f);
    inst.SetItemFloat(69, 5, 72, 1.0625f);
    ASSERT_FALSE(inst.StartPty().empty());
    ASSERT_TRUE(inst.LinkCom(1, m_work->Path() + "/data"));

    CMainDlg main;
    main.m_nModelIndex = 25;
    main.m_nCommType = 0;
    main.m_nAddress = 1;
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 9600, 0, 0));
    CSetCfgSheet sheet(g_strModelNames[25] + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_lcdPidAiDlg);

    CLcdPidAiDlg& input = sheet.m_lcdPidAiDlg;
    ASSERT_TRUE(platform::input::Click(*input.m_hWnd->Child(1087)));
    fltkui::PumpEvents();
    EXPECT_EQ(Chosen(input, 1254), fltkui::GbkToUtf8("℃"));  // channel 1 holds code 0 throughout
    EXPECT_EQ(Chosen(input, 1257), fltkui::GbkToUtf8("4-20mA"));
    EXPECT_EQ(Chosen(input, 1258), fltkui::GbkToUtf8("m3/h"));
    EXPECT_EQ(Shown(input, 1259), "8");
    EXPECT_EQ(Chosen(input, 1274), fltkui::GbkToUtf8("2位"));
    EXPECT_EQ(Shown(input, 1020), "250.5");
    Save(sheet, "lcd_input_page.ppm");

    auto* strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
    ASSERT_NE(strip, nullptr);
    ASSERT_GT(strip->children(), 3);
    EXPECT_EQ(strip->child(3)->label(), fltkui::GbkToUtf8("校对参数"));
    strip->value(strip->child(3));
    strip->do_callback();
    fltkui::PumpEvents();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_lcdPidKbDlg);

    CLcdPidKbDlg& trim = sheet.m_lcdPidKbDlg;
    ASSERT_TRUE(platform::input::Click(*trim.m_hWnd->Child(1087)));
    fltkui::PumpEvents();
    EXPECT_EQ(Shown(trim, 1308), "-0.25");  // output 2: trim channel 5
    EXPECT_EQ(Shown(trim, 1309), "1.0625");
    EXPECT_EQ(Shown(trim, 1298), "0");
    EXPECT_EQ(inst.SelectedItem(69), 7);
    Save(sheet, "lcd_trim_page.ppm");

    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

}  // namespace
