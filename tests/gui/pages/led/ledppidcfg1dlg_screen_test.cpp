// The RF00 sixty-segment regulator's configuration sheet in a real window
// under X: the first tab, the first menu, reads the instrument into its
// widgets, and a click on the third tab opens the segment program, which
// reads the header, the first and the last segment and the hysteresis.
// Both pages fit a common screen; their pictures are saved as PPM files in
// the build tree's pictures folder, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"

namespace {

class ProgramRegulatorOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "ledppidscreen"; }
    void SaveAndCheckSize(CWnd& top, const char* name) {
        fltkui::Screenshot shot = SaveShot(top, name);
        EXPECT_GT(shot.width, 0);
        EXPECT_LE(shot.width, 1280);
        EXPECT_LE(shot.height, 800);
    }
};

TEST_F(ProgramRegulatorOnScreen, MenuAndSegmentPagesReadTheInstrument) {
    sim::InstrumentSim& inst = Instrument(TypeId::RF00_60);
    inst.SetReg(30, 12);            // LoC
    inst.SetFloat(31, 25.5f);       // first alarm value
    inst.SetReg(48, 1);             // "双区PID"
    inst.SetFloat(49, 3.75f);       // P below the set value
    inst.SetReg(59, 1);             // self-tuning "进行"
    inst.SetRegs(115, {1, 0, 59});  // "分", start register 0, loop 59
    inst.SetReg(118, 30);           // segment 1
    inst.SetFloat(119, 100.5f);
    inst.SetReg(295, 65535);        // segment 60
    inst.SetFloat(296, -20.0f);
    inst.SetFloat(298, 0.5f);

    ASSERT_TRUE(OpenSheet(TypeId::RF00_60, CString(TypeRowOf(TypeId::RF00_60).name) + g_strAppVersion));
    CSetCfgSheet& sheet = Sheet();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_ledPPidCfg1Dlg);

    CLedPPidCfg1Dlg& menu = sheet.m_ledPPidCfg1Dlg;
    ASSERT_TRUE(ClickButton(menu, 1087));
    EXPECT_EQ(EditShows(menu, 1098), "12");
    EXPECT_EQ(EditShows(menu, 1092), "25.5");
    EXPECT_EQ(ListShows(menu, 1135), fltkui::GbkToUtf8("双区PID"));
    EXPECT_EQ(EditShows(menu, 1104), "3.75");
    EXPECT_EQ(ListShows(menu, 1108), fltkui::GbkToUtf8("进行"));
    SaveAndCheckSize(sheet, "ledppid_menu_page.ppm");

    fltkui::TabStrip* strip = TabStripOf(sheet);
    ASSERT_NE(strip, nullptr);
    ASSERT_GT(strip->children(), 2);
    EXPECT_EQ(strip->child(2)->label(), fltkui::GbkToUtf8("曲线设定"));
    ClickTab(sheet, 2);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_ledPPidSvDlg);

    CLedPPidSvDlg& program = sheet.m_ledPPidSvDlg;
    ASSERT_TRUE(ClickButton(program, 1087));
    EXPECT_EQ(ListShows(program, 1080), fltkui::GbkToUtf8("分"));
    EXPECT_EQ(EditShows(program, 1102), "1");
    EXPECT_EQ(EditShows(program, 1101), "59");
    EXPECT_EQ(EditShows(program, 1097), "30");
    EXPECT_EQ(EditShows(program, 1098), "100.5");
    EXPECT_EQ(EditShows(program, 1275), "65535");
    EXPECT_EQ(EditShows(program, 1276), "-20");
    EXPECT_EQ(EditShows(program, 1103), "0.5");
    SaveAndCheckSize(sheet, "ledppid_segment_page.ppm");
}

}  // namespace
