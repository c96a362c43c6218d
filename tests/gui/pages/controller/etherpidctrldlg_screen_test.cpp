// The Ethernet PID board's two pages in the real configuration sheet under X:
// the sheet opens on the control page, "读取" fetches every loop through the
// sheet's main window, a loop button shows another loop's record, and the
// manual-output tab reads its block. Both pages fit a common screen with
// their labels drawn; the pictures are saved as etherpid_ctrl_page.ppm and
// etherpid_man_page.ppm in the build tree's pictures folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/screentest.h"
#include "tests/sim/instrumentsim.h"

namespace {

class EtherPidPagesOnScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "etherpidscreen"; }
};

// A float as the board holds it: high-order word first.
void SetBoardFloat(sim::InstrumentSim& inst, uint16_t reg, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    inst.SetU32(reg, u);
}

TEST_F(EtherPidPagesOnScreen, ControlPageReadsEveryLoopAndTheManualTabItsOutputs) {
    sim::InstrumentSim inst(IndexOf(TypeId::EtherPid), 1);
    for (int m = 0; m < 14; ++m) {
        inst.SetReg(static_cast<uint16_t>(4000 + m), static_cast<uint16_t>(m == 1 ? 40 : 24));  // loop 2: no such type
        inst.SetReg(static_cast<uint16_t>(4014 + m), 1);
        SetBoardFloat(inst, static_cast<uint16_t>(4028 + 2 * m), -10.0f * static_cast<float>(m));
        SetBoardFloat(inst, static_cast<uint16_t>(4056 + 2 * m), 100.0f + static_cast<float>(m));
        inst.SetReg(static_cast<uint16_t>(4742 + m), 0x0420);
        inst.SetReg(static_cast<uint16_t>(4322 + m), 1000);
        inst.SetReg(static_cast<uint16_t>(4378 + m), 3);
    }
    SetBoardFloat(inst, 4980, 850.5f);
    inst.SetRegs(14, {192, 168, 1});
    for (int m = 0; m < 14; ++m) SetBoardFloat(inst, static_cast<uint16_t>(4988 + 2 * m), 5.0f * static_cast<float>(m));
    inst.SetReg(5016, 0x2001);
    inst.SetReg(5017, 0x0003);

    CMainDlg main;
    ASSERT_TRUE(LinkMain(main, inst, TypeId::EtherPid));
    CSetCfgSheet sheet(CString(TypeRowOf(TypeId::EtherPid).name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_etherPIDCtrlDlg);
    CEtherPIDCtrlDlg& ctrl = sheet.m_etherPIDCtrlDlg;
    ASSERT_NE(ctrl.m_hWnd, nullptr);

    ASSERT_TRUE(ClickButton(ctrl, 1087));
    EXPECT_EQ(inst.RequestCount(), 1u + 13u + 2u);
    EXPECT_EQ(ListShows(ctrl, 1762), "4-20mA");
    EXPECT_EQ(ListShows(ctrl, 1763), fltkui::GbkToUtf8("1位"));
    EXPECT_EQ(EditShows(ctrl, 1765), "100");
    EXPECT_EQ(EditShows(ctrl, 1665), "100");  // 1000 tenths
    EXPECT_EQ(ListShows(ctrl, 1729), fltkui::GbkToUtf8("开启"));
    EXPECT_EQ(ListShows(ctrl, 1735), fltkui::GbkToUtf8("开启"));  // 上限 output
    EXPECT_EQ(ListShows(ctrl, 1734), fltkui::GbkToUtf8("关闭"));
    EXPECT_EQ(ListShows(ctrl, 1770), fltkui::GbkToUtf8("上偏差"));
    EXPECT_EQ(EditShows(ctrl, 1774), "850.5");
    EXPECT_EQ(EditShows(ctrl, 1674), "168");
    EXPECT_TRUE(ctrl.GetDlgItem(1087)->IsWindowEnabled());

    ASSERT_TRUE(ClickButton(ctrl, 1651));  // 回路2
    EXPECT_EQ(inst.RequestCount(), 16u);
    EXPECT_EQ(StaticShows(ctrl, 1658), fltkui::GbkToUtf8("回路2"));
    EXPECT_EQ(ListShows(ctrl, 1762), "");  // code 40
    EXPECT_EQ(EditShows(ctrl, 1764), "-10");
    EXPECT_EQ(ctrl.m_input[1].signalType, 40);

    fltkui::Screenshot shot = SaveShot(sheet, "etherpid_ctrl_page.ppm");
    ExpectLabelsDraw(shot, ctrl, 40);

    ClickTab(sheet, 1);
    CEtherPIDManDlg& man = sheet.m_etherPIDManDlg;
    ASSERT_EQ(sheet.GetActivePage(), &man);
    ASSERT_TRUE(ClickButton(man, 1087));
    EXPECT_EQ(ListShows(man, 1777), fltkui::GbkToUtf8("自动"));
    EXPECT_EQ(ListShows(man, 1818), fltkui::GbkToUtf8("自动"));
    EXPECT_EQ(ListShows(man, 1782), fltkui::GbkToUtf8("手动"));
    EXPECT_EQ(ListShows(man, 1780), fltkui::GbkToUtf8("开启"));
    EXPECT_EQ(ListShows(man, 1783), fltkui::GbkToUtf8("停止"));
    EXPECT_EQ(EditShows(man, 1817), "65");
    shot = SaveShot(sheet, "etherpid_man_page.ppm");
    ExpectLabelsDraw(shot, man, 17);

    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

}  // namespace
