// The cold-junction and analog-output pages in a real calibration sheet under X:
// the operator's clicks reach the simulated instrument, the edits show what came
// back, and both pages fit the screen with their labels drawn. The pictures are
// saved as cal_cold.ppm and cal_ao.ppm in the build tree's pictures folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/support/gui/calscreen.h"
#include "tests/support/gui/screentest.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/aocoldsim.h"

namespace {

class AoColdOnScreen : public CalScreenTest {
protected:
    const char* WorkName() const override { return "aocoldscreen"; }
};

TEST_F(AoColdOnScreen, BothPagesExchangeAndDraw) {
    sim::InstrumentSim inst(IndexOf(TypeId::RD00), 1);
    sim::AoColdSim aocold(inst, sim::AoColdSim::FormsOf(4));
    aocold.SetSensor(312);
    aocold.SetPair(1, 20011, -41);

    CMainDlg main;
    std::unique_ptr<CBiaoDingSheet> sheet;
    ASSERT_NO_FATAL_FAILURE(OpenSheet(main, inst, TypeId::RD00, 0, "V5.00", sheet));
    CDlgcold& cold = sheet->m_dlgcold;
    ASSERT_NO_FATAL_FAILURE(ShowPage(*sheet, cold));
    ASSERT_TRUE(ClickButton(cold, 1001));
    EXPECT_EQ(EditShows(cold, 1036), "312");
    ASSERT_TRUE(TypeInto(cold, 1039, "25.0"));
    ASSERT_TRUE(ClickButton(cold, 1022));
    EXPECT_EQ(aocold.TemperatureWrites(), std::vector<int32_t>{250});
    EXPECT_EQ(StaticShows(cold, 1069), platform::GbkToUtf8("成功"));
    fltkui::Screenshot coldShot = SaveShot(*sheet, "cal_cold.ppm");
    ExpectLabelsDraw(coldShot, cold, 2);

    CDlgAo5V& ao = sheet->m_dlgAo5V;
    ASSERT_NO_FATAL_FAILURE(ShowPage(*sheet, ao));
    EXPECT_EQ(ListShows(ao, 1246), platform::GbkToUtf8("通道1"));
    EXPECT_EQ(EditShows(ao, 1039), "4.0");
    ASSERT_TRUE(ClickButton(ao, 1001));
    EXPECT_EQ(aocold.TestOutputs(), std::vector<int16_t>{4000});
    ASSERT_TRUE(TypeInto(ao, 1036, "4.1"));
    ASSERT_TRUE(TypeInto(ao, 1037, "16.2"));
    ASSERT_TRUE(ClickButton(ao, 1031));
    EXPECT_EQ(EditShows(ao, 1046), "19768");
    EXPECT_EQ(EditShows(ao, 1047), "-66");
    fltkui::Screenshot aoShot = SaveShot(*sheet, "cal_ao.ppm");
    ExpectLabelsDraw(aoShot, ao, 7);

    ASSERT_TRUE(platform::input::PickItem(*ao.m_hWnd->Child(1246), 1));
    fltkui::PumpEvents();
    ASSERT_TRUE(ClickButton(ao, 1087));
    EXPECT_EQ(EditShows(ao, 1046), "20011");
    EXPECT_EQ(EditShows(ao, 1047), "-41");

    ASSERT_TRUE(platform::input::CloseBox(*sheet->m_hWnd));
    fltkui::PumpEvents();
    CloseAll(main, sheet, inst);
}

}  // namespace
