// The GH00 manual station's and the GK20 volume meter's configuration sheets
// in real windows under X: a click on the fifth tab shows the manual-station
// or the compensation page, a click on "读取" reads the simulated instrument
// and the widgets show the values. The pictures are saved as
// lcd_manual_page.ppm and lcd_volume_comp_page.ppm in the directory the test
// starts in, to be looked at.
#include <gtest/gtest.h>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "pages/lcd/lcdmanmandlg.h"
#include "pages/lcd/lcdrjycompdlg.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/screentest.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

class LcdManualOnScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "lcdmanscreen"; }
};

TEST_F(LcdManualOnScreen, ManualStationTabReadsTheInstrument) {
    sim::InstrumentSim inst(IndexOf(TypeId::GH00), 1);
    inst.SetRegs(90, {2, 1, 0});  // 带反馈正反转, 点动输出, 无限位
    inst.SetFloat(93, 12.5f);
    inst.SetFloat(95, -5.0f);
    inst.SetFloat(97, 105.25f);
    inst.SetRegs(99, {30, 120});
    inst.SetFloat(101, 0.5f);
    inst.SetReg(103, 2);  // 记忆状态

    CMainDlg main;
    ASSERT_TRUE(LinkMain(main, inst, TypeId::GH00));
    CSetCfgSheet sheet(CString(TypeRowOf(TypeId::GH00).name), &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    fltkui::TabStrip* strip = TabStripOf(sheet);
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 6);
    EXPECT_EQ(strip->child(4)->label(), fltkui::GbkToUtf8("手操参数"));
    ClickTab(sheet, 4);
    CLcdManManDlg& page = sheet.m_lcdManManDlg;
    ASSERT_EQ(sheet.GetActivePage(), &page);
    ASSERT_NE(page.m_hWnd, nullptr);
    EXPECT_TRUE(fltkui::WidgetOf(*page.m_hWnd)->visible());
    ASSERT_TRUE(ClickButton(page, 1087));

    EXPECT_EQ(ListShows(page, 1324), fltkui::GbkToUtf8("带反馈正反转"));
    EXPECT_EQ(ListShows(page, 1326), fltkui::GbkToUtf8("点动输出"));
    EXPECT_EQ(ListShows(page, 1325), fltkui::GbkToUtf8("无限位"));
    EXPECT_EQ(EditShows(page, 1327), "12.5");
    EXPECT_EQ(EditShows(page, 1333), "-5");
    EXPECT_EQ(EditShows(page, 1332), "105.25");
    EXPECT_EQ(EditShows(page, 1328), "30");
    EXPECT_EQ(EditShows(page, 1330), "120");
    EXPECT_EQ(EditShows(page, 1331), "0.5");
    EXPECT_EQ(ListShows(page, 1329), fltkui::GbkToUtf8("记忆状态"));

    fltkui::Screenshot shot = SaveShot(sheet, "lcd_manual_page.ppm");
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);
    ExpectLabelsDraw(shot, page, 10);

    EXPECT_EQ(inst.RequestCount(), 2u);  // the model check and the block
    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

TEST_F(LcdManualOnScreen, VolumeCompensationTabReadsBothChannels) {
    sim::InstrumentSim inst(IndexOf(TypeId::GK20), 1);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::GK20), 92));
    const float values[2][4] = {{1.5f, -0.25f, 2.0f, 0.125f}, {3.75f, 10.0f, 0.5f, -1.0f}};
    for (int c = 0; c < 2; ++c)
        for (int v = 0; v < 4; ++v) inst.SetItemFloat(92, c, static_cast<uint16_t>(93 + 2 * v), values[c][v]);

    CMainDlg main;
    ASSERT_TRUE(LinkMain(main, inst, TypeId::GK20));
    CSetCfgSheet sheet(CString(TypeRowOf(TypeId::GK20).name), &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    fltkui::TabStrip* strip = TabStripOf(sheet);
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 6);
    EXPECT_EQ(strip->child(4)->label(), fltkui::GbkToUtf8("补偿参数"));
    ClickTab(sheet, 4);
    CLcdRjyCompDlg& page = sheet.m_lcdRjyCompDlg;
    ASSERT_EQ(sheet.GetActivePage(), &page);
    ASSERT_TRUE(ClickButton(page, 1087));

    const char* shown[2][4] = {{"1.5", "-0.25", "2", "0.125"}, {"3.75", "10", "0.5", "-1"}};
    for (int c = 0; c < 2; ++c)
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(EditShows(page, CLcdRjyCompDlg::Control(c, v)), shown[c][v]) << c << "," << v;

    fltkui::Screenshot shot = SaveShot(sheet, "lcd_volume_comp_page.ppm");
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);
    ExpectLabelsDraw(shot, page, 6);

    EXPECT_EQ(inst.RequestCount(), 5u);  // the model check, then select and window per channel
    EXPECT_EQ(inst.SelectedItem(92), 1);
    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

}  // namespace
