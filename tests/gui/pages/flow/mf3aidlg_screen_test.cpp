// The three-channel flow input page and the per-loop PID control page in
// real windows under X, each on the configuration sheet of its instrument
// and read from the simulator: the values read show in the controls, the
// page fits a common screen and every label draws its text. The pictures
// are saved as flowpage_*.ppm in the working directory to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/gui/screentest.h"
#include "tests/sim/modelbanks.h"

namespace {

CString TextOf(CWnd& page, int id) {
    CString t;
    page.GetDlgItemText(id, t);
    return t;
}

// The entry a list shows, empty when none.
CString Chosen(CWnd& page, int id) {
    const WndState* w = page.GetDlgItem(id)->m_hWnd;
    return w->curSel >= 0 && w->curSel < static_cast<int>(w->items.size()) ? w->items[static_cast<size_t>(w->curSel)] : CString();
}

class FlowPidPagesOnScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "flowgui"; }
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(LinkMain(main, sim, TypeId::KM00));
    }
    void TearDown() override {
        fltkui::PumpEvents();
        sim.Stop();
        main.m_comm[0].Close();
        ScreenTest::TearDown();
    }
    void UseModel(TypeId model) {
        sim.SetModel(IndexOf(model));
        main.m_nModelIndex = IndexOf(model);
    }
    // The page's picture in the starting directory; checks its size and labels.
    void CheckOnScreen(CSetCfgSheet& sheet, CWnd& page, const char* name) {
        fltkui::PumpEvents();
        fltkui::Screenshot shot = SaveShot(sheet, (std::string("flowpage_") + name + ".ppm").c_str());
        ExpectLabelsDraw(shot, page, 6);
    }
    sim::InstrumentSim sim{IndexOf(TypeId::KM00), 1};
    CMainDlg main;
};

TEST_F(FlowPidPagesOnScreen, ThreeChannelFlowInputsReadOnTheirSheet) {
    UseModel(TypeId::NW00);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::NW00), 40));
    for (int ch = 0; ch < 3; ++ch) {
        sim.SetItemReg(40, ch, 41, static_cast<uint16_t>(ch == 0 ? 22 : 14));  // "4-20mA", "Pt100"
        sim.SetItemReg(40, ch, 42, static_cast<uint16_t>(ch == 0 ? 17 : 0));   // "m3/h", "℃"
        sim.SetItemReg(40, ch, 44, 2);
        sim.SetItemFloat(40, ch, 47, 100.0f * static_cast<float>(ch + 1));
    }
    CSetCfgSheet sheet(CString(TypeRowOf(TypeId::NW00).name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    CMF3AiDlg& page = sheet.m_MF3AiDlg;
    ASSERT_EQ(sheet.GetActivePage(), &page);
    page.OnRead();
    EXPECT_EQ(Chosen(page, 1253), "4-20mA");
    EXPECT_EQ(Chosen(page, 1254), "m3/h");
    EXPECT_EQ(Chosen(page, 1261), "Pt100");
    EXPECT_EQ(Chosen(page, 1258), "℃");
    EXPECT_EQ(Chosen(page, 1262), "℃");
    EXPECT_EQ(TextOf(page, 1020), "200");
    EXPECT_EQ(Chosen(page, 1275), "2位");
    CheckOnScreen(sheet, page, "mf3ai");
    sheet.DestroyWindow();
}

TEST_F(FlowPidPagesOnScreen, PidControlLoopsReadOnTheirSheet) {
    UseModel(TypeId::XF00);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::XF00), 77));
    for (int n = 0; n < 8; ++n) {
        sim.SetItemRegs(77, n, 78, {static_cast<uint16_t>(n), 1, 0, 1, 20, 50, 1000, 3, 0});
        sim.SetItemReg(77, n, 87, static_cast<uint16_t>(240 + n));
        sim.SetItemFloat(77, n, 89, 4.5f);
        sim.SetItemFloat(77, n, 91, 150.0f + static_cast<float>(n));
    }
    CSetCfgSheet sheet(CString(TypeRowOf(TypeId::XF00).name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    CPidV16CtrlDlg& page = sheet.m_pidV16CtrlDlg;
    ASSERT_TRUE(sheet.SetActivePage(&page));
    page.OnRead();
    page.OnLoop3();
    EXPECT_EQ(TextOf(page, 1658), "回路3");
    EXPECT_EQ(Chosen(page, 1659), "通道3");
    EXPECT_EQ(Chosen(page, 1668), "经典控制");
    EXPECT_EQ(Chosen(page, 1662), "模拟量");
    EXPECT_EQ(TextOf(page, 1664), "5");
    EXPECT_EQ(TextOf(page, 1665), "100");
    EXPECT_EQ(Chosen(page, 1667), "固定值");
    EXPECT_EQ(TextOf(page, 1589), "242");
    EXPECT_EQ(TextOf(page, 1587), "152");
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(page.GetDlgItem(1650 + k)->IsWindowVisible());
    CheckOnScreen(sheet, page, "pidv16ctrl");
    sheet.DestroyWindow();
}

}  // namespace
