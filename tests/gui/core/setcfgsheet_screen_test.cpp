// The configuration sheet of a recorder type in a real window under X: one
// tab per page with the captions the sheet gives its input pages, every tab
// label drawn, and a tab click showing its page. The picture is saved as
// recorder_sheet.ppm in the working directory to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/screentest.h"

#include <FL/fl_draw.H>

namespace {

int DarkPixels(const fltkui::Screenshot& s, int x0, int y0, int x1, int y1) {
    return ::DarkPixels(s, CRect(x0, y0, x1, y1));
}

class RecorderSheetOnScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "recsheet"; }
};

TEST_F(RecorderSheetOnScreen, OpensWithItsTabs) {
    CMainDlg main;
    main.m_nModelIndex = IndexOf(TypeId::VE10);
    main.m_strVersion = "V1.00";
    CSetCfgSheet sheet(CString(TypeRowOf(TypeId::VE10).name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    fltkui::TabStrip* strip = TabStripOf(sheet);
    ASSERT_NE(strip, nullptr);
    const char* expected[] = {"系统组态", "记录组态", "显示组态1", "显示组态2", "模拟输出", "通道1-6", "通道7-8", "组态文件"};
    ASSERT_EQ(strip->children(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(strip->child(i)->label(), fltkui::GbkToUtf8(expected[i])) << i;
    EXPECT_TRUE(fltkui::WidgetOf(*sheet.m_hWnd)->visible());

    fltkui::Screenshot shot = SaveShot(sheet, "recorder_sheet.ppm");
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

    // The frame's top edge runs from the last tab to the strip's right end, lighter or darker
    // than the strip's background above it.
    int lastTabEnd = lastTabStart;
    {
        fl_font(strip->child(7)->labelfont(), strip->child(7)->labelsize());
        lastTabEnd += static_cast<int>(fl_width(strip->child(7)->label())) + 40;
    }
    auto at = [&shot](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * shot.width + x) * 3;
        return shot.rgb[i] + shot.rgb[i + 1] + shot.rgb[i + 2];
    };
    int edge = 0, span = 0;
    for (int x = lastTabEnd; x < strip->x() + strip->w() - 4; ++x, ++span)
        if (at(x, strip->y() + band) != at(x, strip->y() + band - 4)) ++edge;
    EXPECT_GT(span, 20);
    EXPECT_EQ(edge, span);

    // A click on the second input page's tab shows that page.
    ClickTab(sheet, 6);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_jlyV16AiDlg[1]);
    ASSERT_NE(sheet.m_jlyV16AiDlg[1].m_hWnd, nullptr);
    EXPECT_EQ(sheet.m_jlyV16AiDlg[1].m_nChanCount, 2);

    sheet.DestroyWindow();
}

}  // namespace
