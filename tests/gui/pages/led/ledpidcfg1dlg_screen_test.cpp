// The RD00 regulator's configuration sheet in a real window under X: the
// first menu reads the instrument into its widgets; a click on the second
// tab opens the second menu, which reads its four blocks (the "V5.00" one
// with the control hysteresis). Each of the four regulator menus fits a
// common screen and every label draws its text. The pictures are saved as
// PPM files in the build tree's pictures folder, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "pages/led/ledpid1cfg1dlg.h"
#include "pages/led/ledpid1cfg2dlg.h"
#include "pages/led/ledpidcfg1dlg.h"
#include "pages/led/ledpidcfg2dlg.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"

namespace {

class RegulatorSheetOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "ledpidscreen"; }
    // Saves the picture and checks the page fits the screen with every label drawn.
    void Check(CWnd& top, CWnd& page, const char* name) { ExpectLabelsDraw(SaveShot(top, name), page, 11); }
};

TEST_F(RegulatorSheetOnScreen, BothMenusReadTheInstrument) {
    sim::InstrumentSim& inst = Instrument(TypeId::RD00);
    inst.SetFloat(31, 120.5f);   // 第一报警值
    inst.SetReg(53, 125);        // 抑制系数 1.25
    inst.SetReg(60, 1);          // 自整定 "进行"
    inst.SetFloat(2, 36.6f);     // 给定值
    inst.SetReg(70, 27);         // "4～20mA"
    inst.SetReg(74, 9);          // "正转输出"
    inst.SetReg(87, 4);          // "光柱:输出值,数字:输出值"
    inst.SetFloat(148, 0.75f);   // 控制回差, "V5.00" only

    main.m_strVersion = "V5.00";
    ASSERT_TRUE(OpenSheet(TypeId::RD00, CString(TypeRowOf(TypeId::RD00).name) + g_strAppVersion));
    CSetCfgSheet& sheet = Sheet();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_ledPid1Cfg1Dlg);

    CLedPid1Cfg1Dlg& first = sheet.m_ledPid1Cfg1Dlg;
    ASSERT_TRUE(ClickButton(first, 1087));
    EXPECT_EQ(EditShows(first, 1092), "120.5");
    EXPECT_EQ(EditShows(first, 1309), "1.25");
    EXPECT_EQ(ListShows(first, 1108), fltkui::GbkToUtf8("进行"));
    Check(sheet, first, "ledpid_rd00_menu1.ppm");

    fltkui::TabStrip* strip = TabStripOf(sheet);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->children(), 3);
    EXPECT_EQ(strip->child(1)->label(), fltkui::GbkToUtf8("二级菜单"));
    ClickTab(sheet, 1);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_ledPid1Cfg2Dlg);

    CLedPid1Cfg2Dlg& second = sheet.m_ledPid1Cfg2Dlg;
    ASSERT_TRUE(ClickButton(second, 1087));
    EXPECT_EQ(EditShows(second, 1124), "36.6");
    EXPECT_EQ(ListShows(second, 1079), fltkui::GbkToUtf8("4～20mA"));
    EXPECT_EQ(ListShows(second, 1094), fltkui::GbkToUtf8("正转输出"));
    EXPECT_EQ(ListShows(second, 1141), fltkui::GbkToUtf8("光柱:输出值,数字:输出值"));
    EXPECT_EQ(EditShows(second, 1097), "0.75");
    Check(sheet, second, "ledpid_rd00_menu2.ppm");
}

class RegulatorMenuOnScreen : public PageAloneOnScreen {
protected:
    const char* WorkName() const override { return "ledpidscreen"; }
};

TEST_P(RegulatorMenuOnScreen, FitsTheScreenAndEveryLabelShowsItsText) { ExpectFitsWithLabels(11, "ledpid_"); }

INSTANTIATE_TEST_SUITE_P(Pages, RegulatorMenuOnScreen,
                         ::testing::Values(Case<CLedPid1Cfg1Dlg>("LedPid1Cfg1", TypeId::KM00, "V5.00"),
                                           Case<CLedPid1Cfg2Dlg>("LedPid1Cfg2", TypeId::KM00, "V5.00"),
                                           Case<CLedPidCfg1Dlg>("LedPidCfg1", TypeId::KM00, "V5.00"),
                                           Case<CLedPidCfg2Dlg>("LedPidCfg2", TypeId::KM00, "V5.00")),
                         ScreenCaseName);

}  // namespace
