// The GC00 controller's setpoint page of the third loop in a real
// configuration sheet under X: a click on its tab shows the page with the
// loop's heading, a click on "读取" selects the loop, reads its header and
// its 62 segments from the simulated instrument, and the widgets show them.
// The picture is saved as lcd_setpoint_page.ppm in the directory the test
// starts in, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/types/typeid.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

class LcdSetpointOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "lcdsvscreen"; }
};

TEST_F(LcdSetpointOnScreen, TabShowsTheLoopPageAndItReadsTheInstrument) {
    sim::InstrumentSim& inst = Instrument(TypeId::GC00);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::GC00), 90));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::GC00), 102));
    inst.SetItemRegs(90, 2, 91, {1});
    inst.SetItemFloat(90, 2, 92, 350.5f);
    inst.SetItemFloat(90, 2, 94, 1.25f);
    inst.SetItemFloat(90, 2, 96, -5.0f);
    inst.SetItemRegs(90, 2, 98, {2, 1, 1, 62});
    for (int i = 0; i < 62; ++i) {
        inst.SetItemFloat(102, i, 103, 10.0f * static_cast<float>(i + 1), 2);
        inst.SetItemReg(102, i, 105, static_cast<uint16_t>(60 + i), 2);
    }
    ASSERT_TRUE(OpenSheet(TypeId::GC00));
    CSetCfgSheet& sheet = Sheet();

    // Input, alarm, output and trim pages, four control pages, then the four setpoint pages.
    fltkui::TabStrip* strip = TabStripOf(sheet);
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 12);
    for (int k = 8; k < 12; ++k) EXPECT_EQ(strip->child(k)->label(), fltkui::GbkToUtf8("设定参数")) << k;
    CLcdMPPidSvDlg& page = sheet.m_lcdMPPidSvDlg[2];
    ASSERT_TRUE(ShowTab(10, page));
    EXPECT_EQ(StaticShows(page, 1514), fltkui::GbkToUtf8("第三控制回路"));

    ASSERT_TRUE(ClickButton(page, 1087));
    EXPECT_EQ(ListShows(page, 1081), fltkui::GbkToUtf8("多段PID"));
    EXPECT_EQ(EditShows(page, 1103), "350.5");
    EXPECT_EQ(EditShows(page, 1104), "1.25");
    EXPECT_EQ(EditShows(page, 1105), "-5");
    EXPECT_EQ(ListShows(page, 1082), fltkui::GbkToUtf8("记忆段运行"));
    EXPECT_EQ(ListShows(page, 1080), fltkui::GbkToUtf8("分"));
    EXPECT_EQ(EditShows(page, 1102), "1");
    EXPECT_EQ(EditShows(page, 1101), "62");
    EXPECT_EQ(EditShows(page, 1097), "60");   // segment 1
    EXPECT_EQ(EditShows(page, 1098), "10");
    EXPECT_EQ(EditShows(page, 1099), "92");   // segment 33
    EXPECT_EQ(EditShows(page, 1279), "121");  // segment 62
    EXPECT_EQ(EditShows(page, 1280), "620");
    EXPECT_EQ(inst.RequestCount(), 1u + 1u + 1u + 2u * 62u);

    fltkui::Screenshot shot = SaveShot(sheet, "lcd_setpoint_page.ppm");
    ExpectLabelsDraw(shot, page, 8 + 4 * 2 + 62);
}

}  // namespace
