// On the configuration sheet the pages find the main window through the
// sheet's pointer, without being told: both menus of an instrument read
// and write through it.
#include <gtest/gtest.h>

#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"

namespace {

class OnConfigurationSheet : public PageSimTest {};

TEST_F(OnConfigurationSheet, BothMenusExchangeThroughTheSheetsMainWindow) {
    UseModel(TypeId::RC00);
    for (int r = 30; r < 136; ++r) sim.SetReg(static_cast<uint16_t>(r), 1);
    sim.SetFloat(31, 2.5f);
    CSetCfgSheet sheet("RC00双显表", &main, 0);
    ASSERT_EQ(sheet.m_pMainDlg, &main);
    ASSERT_TRUE(sheet.Create());
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_ledx2Cfg1Dlg);

    ASSERT_TRUE(headless::Click(sheet.m_ledx2Cfg1Dlg, 1087));
    EXPECT_EQ(sheet.m_ledx2Cfg1Dlg.m_almvalue1, 2.5f);
    EXPECT_EQ(Text(sheet.m_ledx2Cfg1Dlg, 1092), "2.5");

    ASSERT_TRUE(headless::SelectTab(sheet, 1));
    ASSERT_TRUE(headless::Click(sheet.m_ledx2Cfg2Dlg, 1087));
    ASSERT_TRUE(headless::Type(sheet.m_ledx2Cfg2Dlg, 1107, "300"));
    ASSERT_TRUE(headless::Click(sheet.m_ledx2Cfg2Dlg, 1022));
    EXPECT_EQ(sim.GetReg(57), 300);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    sheet.DestroyWindow();
}

}  // namespace
