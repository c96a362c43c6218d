// The configuration sheet of a recorder type in a real window under X: one
// tab per page with the captions the sheet gives its input pages, every tab
// label drawn, and a tab click showing its page. The picture is saved as
// recorder_sheet.ppm in the working directory to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/modeltable.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"

#include <FL/fl_draw.H>

namespace {

int DarkPixels(const fltkui::Screenshot& s, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(s.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(s.width, x1); ++x) {
            const size_t i = (static_cast<size_t>(y) * s.width + x) * 3;
            if (s.rgb[i] + s.rgb[i + 1] + s.rgb[i + 2] < 3 * 110) ++n;
        }
    return n;
}

void WritePpm(const char* path, const fltkui::Screenshot& s) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    std::fwrite(s.rgb.data(), 1, s.rgb.size(), f);
    std::fclose(f);
}

class RecorderSheetOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        static bool installed = false;
        if (!installed) {
            InstallFltkBackend();
            installed = true;
        }
    }
    void TearDown() override { fltkui::PumpEvents(); }
};

TEST_F(RecorderSheetOnScreen, OpensWithItsTabs) {
    CMainDlg main;
    main.m_nModelIndex = 47;
    main.m_strVersion = "V1.00";
    CSetCfgSheet sheet(g_strModelNames[47] + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    auto* strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
    ASSERT_NE(strip, nullptr);
    const char* expected[] = {"系统组态", "记录组态", "显示组态1", "显示组态2", "模拟输出", "通道1-6", "通道7-8", "组态文件"};
    ASSERT_EQ(strip->children(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(strip->child(i)->label(), fltkui::GbkToUtf8(expected[i])) << i;
    EXPECT_TRUE(fltkui::WidgetOf(*sheet.m_hWnd)->visible());

    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    WritePpm("recorder_sheet.ppm", shot);
    ASSERT_GT(shot.width, 0);
    // Tab labels are drawn left to right, each tab at least as wide as its label: ink right of
    // the first seven labels' widths means the last tab's label shows too.
    const int band = strip->TabHeight();
    EXPECT_GT(DarkPixels(shot, strip->x(), strip->y(), strip->x() + strip->w(), strip->y() + band), 8 * 20);
    int labelsBefore = 0;
    for (int i = 0; i < 7; ++i) {
        fl_font(strip->child(i)->labelfont(), strip->child(i)->labelsize());
        labelsBefore += static_cast<int>(fl_width(strip->child(i)->label()));
    }
    const int lastTabStart = strip->x() + labelsBefore;
    EXPECT_GT(DarkPixels(shot, lastTabStart, strip->y(), strip->x() + strip->w(), strip->y() + band), 20);

    // A click on the second input page's tab shows that page.
    strip->value(strip->child(6));
    strip->do_callback();
    fltkui::PumpEvents();
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_jlyV16AiDlg[1]);
    ASSERT_NE(sheet.m_jlyV16AiDlg[1].m_hWnd, nullptr);
    EXPECT_EQ(sheet.m_jlyV16AiDlg[1].m_nChanCount, 2);

    sheet.DestroyWindow();
}

}  // namespace
