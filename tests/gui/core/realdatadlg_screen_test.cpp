// The live-data window in a real window under X, filled by one tick of the
// poll from the simulator: large print for a regulator, two columns and
// sixteen lamps for a patrol meter.
#include <string>

#include "core/realdatadlg.h"
#include "tests/support/gui/screentest.h"
#include "tests/sim/modelbanks.h"

namespace {

using R = CRealDataDlg;

class RealDataScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "realdatascreen"; }

    // Opens the window for the type modeless, as the main window's live window, and runs one tick.
    CRealDataDlg& OpenAndTick() {
        main.m_pRealDataDlg.reset(new CRealDataDlg(&main));
        EXPECT_TRUE(main.m_pRealDataDlg->Create());
        main.OnTimer(1);
        fltkui::PumpEvents();
        return *main.m_pRealDataDlg;
    }

    void TearDown() override {
        main.m_pRealDataDlg.reset();
        inst.Stop();
        main.m_comm[0].Close();
        ScreenTest::TearDown();
    }

    sim::InstrumentSim inst{IndexOf(TypeId::RD00), 1};
    CMainDlg main;
};

TEST_F(RealDataScreen, RegulatorShowsItsThreeRowsInLargePrint) {
    ASSERT_TRUE(LinkMain(main, inst, TypeId::RD00));
    inst.SetReg(58, 1);
    inst.SetReg(120, 2);
    inst.SetReg(74, 1);
    inst.SetFloat(0, 25.57f);
    inst.SetFloat(2, 30.04f);
    inst.SetFloat(4, 45.678f);
    inst.SetRegs(8, {1, 0, 0, 1});
    CRealDataDlg& dlg = OpenAndTick();

    EXPECT_EQ(StaticShows(dlg, R::kValueIds[0]), "25.6");
    EXPECT_EQ(StaticShows(dlg, R::kValueIds[1]), "30.0");
    EXPECT_EQ(StaticShows(dlg, R::kValueIds[2]), "45.68");
    EXPECT_EQ(StaticShows(dlg, R::kLabelIds[2]), reinterpret_cast<const char*>(u8"阀位值："));
    EXPECT_EQ(StaticShows(dlg, R::kLampIds[0]), reinterpret_cast<const char*>(u8"●"));
    EXPECT_EQ(EditShows(dlg, R::kOkCountId), "1");
    const fltkui::Screenshot shot = SaveShot(dlg, "realdata_regulator.ppm");
    // Counter captions, three labels, three values, the lamp-row label and four lamps.
    ExpectLabelsDraw(shot, dlg, 14);
}

TEST_F(RealDataScreen, PatrolMeterShowsSixteenChannelsInTwoColumns) {
    ASSERT_TRUE(LinkMain(main, inst, TypeId::LJ00));
    inst.SetModel(IndexOf(TypeId::LJ00));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::LJ00), 42));
    for (int i = 0; i < 16; ++i) {
        inst.SetItemReg(42, i, 45, 1);
        inst.SetReg(static_cast<uint16_t>(i), static_cast<uint16_t>(1000 + 11 * i));
    }
    inst.SetReg(16, 0x00FF);
    CRealDataDlg& dlg = OpenAndTick();

    EXPECT_EQ(StaticShows(dlg, R::kValueIds[0]), "100.0");
    EXPECT_EQ(StaticShows(dlg, R::kValueIds[15]), "116.5");
    EXPECT_EQ(StaticShows(dlg, R::kLabelIds[8]), reinterpret_cast<const char*>(u8"通道9"));
    const fltkui::Screenshot shot = SaveShot(dlg, "realdata_patrol.ppm");
    ExpectLabelsDraw(shot, dlg, 40);
}

}  // namespace
