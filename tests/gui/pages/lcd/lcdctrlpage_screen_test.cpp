// The GC00 controller's control page of its third loop in a real
// configuration sheet under X: the tab shows the loop heading the sheet gave,
// a click on "读取" selects loop 3 and reads its block, and the widgets show
// the values. The picture is saved as lcd_control_page.ppm in the directory
// the test starts in, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/types/typeid.h"
#include "core/setcfgsheet.h"
#include "pages/lcd/lcdmppidctrldlg.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

class LcdControlOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "lcdctrlscreen"; }
};

TEST_F(LcdControlOnScreen, ThirdLoopTabReadsItsLoop) {
    sim::InstrumentSim& inst = Instrument(TypeId::GC00);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::GC00), 106));
    for (int loop = 0; loop < 4; ++loop) {
        inst.SetItemRegs(106, loop, 107, {static_cast<uint16_t>(loop == 2 ? 0 : 1), static_cast<uint16_t>(10 + loop)});
        inst.SetItemFloat(106, loop, 117, 2.5f * static_cast<float>(loop + 1));
        inst.SetItemReg(106, loop, 133, 3);
        inst.SetItemFloat(106, loop, 136, -1.25f);
    }

    ASSERT_TRUE(OpenSheet(TypeId::GC00));
    CSetCfgSheet& sheet = Sheet();

    fltkui::TabStrip* strip = TabStripOf(sheet);
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 8);
    for (int k = 4; k < 8; ++k) EXPECT_EQ(strip->child(k)->label(), fltkui::GbkToUtf8("控制参数")) << k;

    CLcdMPPidCtrlDlg& page = sheet.m_lcdMPPidCtrlDlg[2];
    ASSERT_TRUE(ShowTab(6, page));
    EXPECT_EQ(StaticShows(page, 1514), fltkui::GbkToUtf8("第三控制回路"));

    inst.ClearLog();
    ASSERT_TRUE(ClickButton(page, 1087));
    EXPECT_EQ(ListShows(page, 1310), fltkui::GbkToUtf8("关闭控制"));
    EXPECT_EQ(EditShows(page, 1311), "12");
    EXPECT_EQ(EditShows(page, 1320), "7.5");
    EXPECT_EQ(ListShows(page, 1330), fltkui::GbkToUtf8("通道4"));
    EXPECT_EQ(EditShows(page, 1329), "-1.25");
    // Model check, loop select with value 2, block read.
    ASSERT_EQ(inst.RequestCount(), 3u);
    const std::vector<uint8_t> select = inst.Requests()[1];
    ASSERT_GE(select.size(), 9u);
    EXPECT_EQ(std::vector<uint8_t>(select.begin() + 1, select.begin() + 9),
              (std::vector<uint8_t>{0x10, 0, 106, 0, 1, 2, 0, 2}));

    Picture("lcd_control_page.ppm");
}

}  // namespace
