// The GE00 regulator's configuration sheet in a real window under X: its
// first tab, the input page, reads both channels from the simulated
// instrument into its widgets, and a click on the fourth tab opens the trim
// page, which reads its trim channels. The picture of each is saved as a
// PPM file in the build tree's pictures folder, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

class LcdSheetOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "lcdscreen"; }
};

TEST_F(LcdSheetOnScreen, InputAndTrimPagesReadTheInstrument) {
    sim::InstrumentSim& inst = Instrument(TypeId::GE00);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::GE00), 40));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::GE00), 69));
    inst.SetItemRegs(40, 1, 41, {22, 12, 8, 2});  // "4-20mA", "m3/h", filter 8, "2位"
    inst.SetItemFloat(40, 1, 47, 250.5f);
    inst.SetItemFloat(69, 5, 70, -0.25f);
    inst.SetItemFloat(69, 5, 72, 1.0625f);
    ASSERT_TRUE(OpenSheet(TypeId::GE00, CString(TypeRowOf(TypeId::GE00).name) + g_strAppVersion));
    CSetCfgSheet& sheet = Sheet();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_lcdPidAiDlg);

    CLcdPidAiDlg& input = sheet.m_lcdPidAiDlg;
    ASSERT_TRUE(ClickButton(input, 1087));
    EXPECT_EQ(ListShows(input, 1254), fltkui::GbkToUtf8("℃"));  // channel 1 holds code 0 throughout
    EXPECT_EQ(ListShows(input, 1257), fltkui::GbkToUtf8("4-20mA"));
    EXPECT_EQ(ListShows(input, 1258), fltkui::GbkToUtf8("m3/h"));
    EXPECT_EQ(EditShows(input, 1259), "8");
    EXPECT_EQ(ListShows(input, 1274), fltkui::GbkToUtf8("2位"));
    EXPECT_EQ(EditShows(input, 1020), "250.5");
    SaveShot(sheet, "lcd_input_page.ppm");

    fltkui::TabStrip* strip = TabStripOf(sheet);
    ASSERT_NE(strip, nullptr);
    ASSERT_GT(strip->children(), 3);
    EXPECT_EQ(strip->child(3)->label(), fltkui::GbkToUtf8("校对参数"));
    ClickTab(sheet, 3);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_lcdPidKbDlg);

    CLcdPidKbDlg& trim = sheet.m_lcdPidKbDlg;
    ASSERT_TRUE(ClickButton(trim, 1087));
    EXPECT_EQ(EditShows(trim, 1308), "-0.25");  // output 2: trim channel 5
    EXPECT_EQ(EditShows(trim, 1309), "1.0625");
    EXPECT_EQ(EditShows(trim, 1298), "0");
    EXPECT_EQ(inst.SelectedItem(69), 7);
    SaveShot(sheet, "lcd_trim_page.ppm");
}

}  // namespace
