// The two recorder display pages in a real configuration sheet under X,
// read from a simulated VB30 regulating recorder: the widgets show what the
// instrument holds (the VB30's start-up screens, its touch sound, four
// channels), both pages fit a common screen with their labels drawn, and
// their pictures (recdis_page1.ppm, recdis_page2.ppm) are saved in the
// build tree's pictures folder, to be looked at.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/setcfgsheet.h"
#include "pages/recorder/dlgjlyv16dis.h"
#include "pages/recorder/dlgjlyv16dis2.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

using Page = CDlgJlyV16Dis;

class DisplayPagesOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "recdisscreen"; }
};

TEST_F(DisplayPagesOnScreen, BothPagesShowWhatTheyReadAndFitTheScreen) {
    sim::InstrumentSim& inst = Instrument(TypeId::VB30);
    inst.SetRegs(250, {4, 2, 1});
    inst.SetReg(259, 1);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::VB30), 253));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::VB30), 255));
    for (int item = 0; item < 10; ++item) {
        inst.SetItemReg(253, item, 254, static_cast<uint16_t>(item % 2));
        for (int m = 0; m < 6; ++m)
            inst.SetItemRegs(255, m, 256,
                             {static_cast<uint16_t>((item + m) % 5), static_cast<uint16_t>(m % 2),
                              static_cast<uint16_t>((item + m) % 6)},
                             item);
    }
    ASSERT_TRUE(OpenSheet(TypeId::VB30));
    ExpectTabs(5, {{2, "显示组态1"}, {3, "显示组态2"}});
    CSetCfgSheet& sheet = Sheet();

    CDlgJlyV16Dis& dis = sheet.m_dlgJlyV16Dis;
    ASSERT_TRUE(ShowTab(2, dis));
    ASSERT_TRUE(ClickButton(dis, 1087));
    EXPECT_EQ(ShownGbk(dis, Page::kLedOffTypeId), "从不");
    EXPECT_EQ(ShownGbk(dis, Page::kLoopTimeId), "15秒");
    EXPECT_EQ(ShownGbk(dis, Page::kPowerOnDispId), "实时控制");
    EXPECT_EQ(ShownGbk(dis, Page::kTouchBeepId), "有");
    EXPECT_EQ(ShownGbk(dis, Page::kGroupOnOffId + 1), "是");
    EXPECT_EQ(ShownGbk(dis, Page::kCurveChanId + 10 * 0 + 0), "无");
    EXPECT_EQ(ShownGbk(dis, Page::kCurveChanId + 10 * 1 + 2), "通道3");
    EXPECT_EQ(ShownGbk(dis, Page::kCurveOnOffId + 10 * 4 + 5), "显示");
    EXPECT_EQ(ShownGbk(dis, Page::kCurveColorId + 10 * 4 + 5), "蓝色");
    ExpectLabelsDraw(Picture("recdis_page1.ppm", 900), dis, 40);

    CDlgJlyV16Dis2& dis2 = sheet.m_dlgJlyV16Dis2;
    ASSERT_TRUE(ShowTab(3, dis2));
    ASSERT_TRUE(ClickButton(dis2, 1087));
    EXPECT_EQ(ShownGbk(dis2, Page::kGroupOnOffId + 0), "是");
    EXPECT_EQ(ShownGbk(dis2, Page::kCurveChanId + 10 * 4 + 5), "通道4");
    EXPECT_EQ(ShownGbk(dis2, Page::kCurveColorId + 10 * 0 + 3), "绿色");
    ExpectLabelsDraw(Picture("recdis_page2.ppm", 900), dis2, 40);
}

}  // namespace
