// The GE00 regulator's alarm and output pages in a real configuration sheet
// under X: a click on a tab shows the page, a click on "读取" reads every
// contact or output from the simulated instrument and the widgets show the
// values. The pictures are saved as lcd_alarm_page.ppm and lcd_output_page.ppm
// in the build tree's pictures folder, to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/maindlg.h"
#include "core/types/typeid.h"
#include "core/setcfgsheet.h"
#include "pages/lcd/lcdgasalmdlg.h"
#include "pages/lcd/lcdgasaodlg.h"
#include "pages/lcd/lcdjlyalmcfg.h"
#include "pages/lcd/lcdjlyaocfgdlg.h"
#include "pages/lcd/lcdllaodlg.h"
#include "pages/lcd/lcdmanalmdlg.h"
#include "pages/lcd/lcdmanaodlg.h"
#include "pages/lcd/lcdmpidalmdlg.h"
#include "pages/lcd/lcdmpidaodlg.h"
#include "pages/lcd/lcdpidalmdlg.h"
#include "pages/lcd/lcdpidaodlg.h"
#include "pages/lcd/lcdrjyalmdlg.h"
#include "pages/lcd/lcdrjyaodlg.h"
#include "pages/lcd/lcdrlalmdlg.h"
#include "pages/lcd/lcdspidalmdlg.h"
#include "pages/lcd/lcdspidaodlg.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

class LcdAlarmOutputOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "lcdalmscreen"; }
};

TEST_F(LcdAlarmOutputOnScreen, TabsShowThePagesAndTheyReadTheInstrument) {
    sim::InstrumentSim& inst = Instrument(TypeId::GE00);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::GE00), 55));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::GE00), 62));
    for (int i = 0; i < 6; ++i) {
        inst.SetItemRegs(55, i, 56, {static_cast<uint16_t>(i % 2), static_cast<uint16_t>(i == 3 ? 11 : i + 1)});
        inst.SetItemFloat(55, i, 58, 10.0f * static_cast<float>(i + 1));
        inst.SetItemFloat(55, i, 60, 0.5f);
    }
    for (int i = 0; i < 4; ++i) {
        inst.SetItemRegs(62, i, 63, {static_cast<uint16_t>(i), 3});
        inst.SetItemFloat(62, i, 65, 0.0f);
        inst.SetItemFloat(62, i, 67, 100.0f * static_cast<float>(i + 1));
    }
    ASSERT_TRUE(OpenSheet(TypeId::GE00));
    ExpectTabs(3, {{1, "报警参数"}, {2, "输出参数"}});

    // The alarm page.
    CLcdPidAlmDlg& alarms = Sheet().m_lcdPidAlmDlg;
    ASSERT_TRUE(ShowTab(1, alarms));
    ASSERT_TRUE(ClickButton(alarms, 1087));
    EXPECT_EQ(ListShows(alarms, 1258), "2");
    EXPECT_EQ(ListShows(alarms, 1264), fltkui::GbkToUtf8("上限报警"));
    EXPECT_EQ(ListShows(alarms, 1266), fltkui::GbkToUtf8("反转输出"));  // contact 4's twelfth entry
    EXPECT_EQ(EditShows(alarms, 1274), "60");
    EXPECT_EQ(EditShows(alarms, 1275), "0.5");
    Picture("lcd_alarm_page.ppm");

    // The output page.
    CLcdPidAoDlg& outputs = Sheet().m_lcdPidAoDlg;
    ASSERT_TRUE(ShowTab(2, outputs));
    ASSERT_TRUE(ClickButton(outputs, 1087));
    EXPECT_EQ(ListShows(outputs, 1288), fltkui::GbkToUtf8("PID控制输出"));
    EXPECT_EQ(ListShows(outputs, 1285), fltkui::GbkToUtf8("4～20mA"));
    EXPECT_EQ(EditShows(outputs, 1297), "400");
    SaveShot(Sheet(), "lcd_output_page.ppm");

    EXPECT_EQ(inst.RequestCount(), 1u + 12u + 1u + 8u);
}

// Every alarm and output page fits a common screen and each label draws its text inside its own
// rectangle (so no label is cut off or hidden behind its control).
class LcdPageOnScreen : public PageAloneOnScreen {};

TEST_P(LcdPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) {
    ExpectFitsWithLabels(5);  // the smallest page: two headings and three row labels
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LcdPageOnScreen,
    ::testing::Values(Case<CLcdPidAlmDlg>("PidAlm", TypeId::GE00), Case<CLcdManAlmDlg>("ManAlm", TypeId::GH00),
                      Case<CLcdRjyAlmDlg>("RjyAlm", TypeId::GK20), Case<CLcdMPidAlmDlg>("MPidAlm", TypeId::GF00),
                      Case<CLcdsPidAlmDlg>("sPidAlm", TypeId::NU00), Case<CLcdJlyAlmCfg>("JlyAlm", TypeId::GA00),
                      Case<CLcdRLAlmDlg>("RLAlm", TypeId::GE00), Case<CLcdGasAlmDlg>("GasAlm", TypeId::GE00),
                      Case<CLcdPidAoDlg>("PidAo", TypeId::GE00), Case<CLcdManAoDlg>("ManAo", TypeId::GH00),
                      Case<CLcdRjyAoDlg>("RjyAo", TypeId::GK20), Case<CLcdMPidAoDlg>("MPidAo", TypeId::GF00),
                      Case<CLcdsPidAoDlg>("sPidAo", TypeId::NU00), Case<CLcdJlyAoCfgDlg>("JlyAoNS00", TypeId::NS00),
                      Case<CLcdLLAoDlg>("LLAo", TypeId::GE00), Case<CLcdGasAoDlg>("GasAo", TypeId::GE00)),
    ScreenCaseName);

}  // namespace
