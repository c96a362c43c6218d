// The LJ02 patrol meter's pages in a real configuration sheet under X: a
// click on the "9-16输入通道" tab shows the page, a click on "读取" reads
// its eight channels with their alarms from the simulated instrument and
// the widgets show the values, with the LJ02's signal names. The picture
// is saved as patrol_input_page.ppm in the build tree's pictures folder.
// Then every patrol page, for each type that shows it, fits a common screen
// and each label draws its text inside its own rectangle (pictures
// patrol_<page>.ppm).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/maindlg.h"
#include "core/types/typeid.h"
#include "core/setcfgsheet.h"
#include "pages/led/ledxj4aidlg.h"
#include "pages/led/ledxj4almdlg.h"
#include "pages/led/ledxj4aodlg.h"
#include "pages/led/ledxj4sysdlg.h"
#include "pages/led/ledxjai2dlg.h"
#include "pages/led/ledxjaidlg.h"
#include "pages/led/ledxjalmdlg.h"
#include "pages/led/ledxjaodlg.h"
#include "pages/led/ledxjsysdlg.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

class PatrolPagesOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "patrolscreen"; }
};

TEST_F(PatrolPagesOnScreen, SecondInputTabReadsItsChannelsFromTheInstrument) {
    const int kLj02 = IndexOf(TypeId::LJ02);
    sim::InstrumentSim& inst = Instrument(kLj02);
    ASSERT_TRUE(sim::AddModelBank(inst, kLj02, 42));  // channels 43..65, the selected channel's alarms 87..96
    for (int c = 8; c < 16; ++c) {
        inst.SetItemRegs(42, c, 43, {1, static_cast<uint16_t>(c == 10 ? 30 : 27), 1, 7, 0, 20, 3});
        inst.SetItemFloat(42, c, 60, 100.0f * static_cast<float>(c));
        inst.SetItemRegs(42, c, 87, {1, 2});
        inst.SetItemFloat(42, c, 89, 12.5f);
    }

    ASSERT_TRUE(OpenSheet(kLj02));
    CSetCfgSheet& sheet = Sheet();

    ExpectTabs(6, {{0, "系统参数"}, {1, "1-8输入通道"}, {2, "9-16输入通道"}, {3, "输出通道"}, {4, "报警通道"}});

    CLedXjAi2Dlg& page = sheet.m_ledXjAi2Dlg;
    ASSERT_TRUE(ShowTab(2, page));
    ASSERT_TRUE(ClickButton(page, 1087));

    EXPECT_EQ(ListShows(page, CXjAi8Page::EnableCtrl(0)), fltkui::GbkToUtf8("开"));
    EXPECT_EQ(ListShows(page, CXjAi8Page::SignalCtrl(0)), "4-20mA");
    EXPECT_EQ(ListShows(page, CXjAi8Page::SignalCtrl(2)), fltkui::GbkToUtf8("保留"));  // the LJ02's index 30
    EXPECT_EQ(ListShows(page, CXjAi8Page::UnitCtrl(5)), fltkui::GbkToUtf8("℃"));
    EXPECT_EQ(EditShows(page, CXjAi8Page::FilterCtrl(7)), "20");
    EXPECT_EQ(ListShows(page, CXjAi8Page::BrkdisCtrl(1)), fltkui::GbkToUtf8("断线前测量值"));
    EXPECT_EQ(EditShows(page, CXjAi8Page::RangeCtrl(0)), "800");
    EXPECT_EQ(EditShows(page, CXjAi8Page::RangeCtrl(7)), "1500");
    EXPECT_EQ(ListShows(page, CXjAi8Page::Alm2TypeCtrl(4)), fltkui::GbkToUtf8("上限报警"));
    EXPECT_EQ(EditShows(page, CXjAi8Page::Alm1ValueCtrl(6)), "12.5");

    Picture("patrol_input_page.ppm");

    EXPECT_EQ(inst.RequestCount(), 1u + 8u * 3u);
}

// ---- every page on the screen ---------------------------------------------------------------

class PatrolPageOnScreen : public PageAloneOnScreen {
protected:
    const char* WorkName() const override { return "patrolscreen"; }
};

TEST_P(PatrolPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) { ExpectFitsWithLabels(9, "patrol_"); }

INSTANTIATE_TEST_SUITE_P(
    Pages, PatrolPageOnScreen,
    ::testing::Values(Case<CLedXjSysDlg>("SysLJ00", TypeId::LJ00), Case<CLedXjSysDlg>("SysGL02", TypeId::GL02),
                      Case<CLedXJ4SysDlg>("SysLJ40", TypeId::LJ40), Case<CLedXjAiDlg>("AiLJ00", TypeId::LJ00),
                      Case<CLedXjAi2Dlg>("Ai2GL02", TypeId::GL02), Case<CLedXJ4AiDlg>("AiLJ40", TypeId::LJ40),
                      Case<CLedXjAoDlg>("AoLJ00", TypeId::LJ00), Case<CLedXjAoDlg>("AoLJ02", TypeId::LJ02),
                      Case<CLedXJ4AoDlg>("AoLJ40", TypeId::LJ40), Case<CLedXjAlmDlg>("AlmLJ00", TypeId::LJ00),
                      Case<CLedXJ4AlmDlg>("AlmLJ40", TypeId::LJ40)),
    ScreenCaseName);

}  // namespace
