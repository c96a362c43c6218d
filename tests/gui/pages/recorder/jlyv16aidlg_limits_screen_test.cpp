// An XD00 channel's tag (8 bytes) and unit (an editable list, 6 bytes) typed past their limit
// in a real configuration sheet under X, one X key event at a time: they keep the first
// characters typed, whole characters only, and "写入" sends what they show.
#include <gtest/gtest.h>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "platform/input.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/pagepdus.h"

namespace {

using pagetest::TextRegs;

class ChannelTextsOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "chanlimits"; }
};

TEST_F(ChannelTextsOnScreen, TypedPastTheirLimitAreWrittenAsShown) {
    const int xd00 = IndexOf(TypeId::XD00);
    sim::InstrumentSim& inst = Instrument(xd00);
    ASSERT_TRUE(sim::AddModelBank(inst, xd00, 14));
    ASSERT_TRUE(sim::AddModelBank(inst, xd00, 35));
    for (int ch = 0; ch < 6; ++ch) {
        inst.SetItemRegs(14, ch, 15, TextRegs("PT-10x", 8));
        inst.SetItemReg(14, ch, 19, 24);  // 4-20mA
        inst.SetItemRegs(14, ch, 20, TextRegs("mA", 6));
    }
    main.m_strVersion = "V3.00";
    ASSERT_TRUE(OpenSheet(xd00, "XD00记录仪 V3.00"));

    // The first input page, behind the system page and the recorder group.
    ASSERT_TRUE(platform::input::SelectTab(*Sheet().m_hWnd, 5));
    fltkui::PumpEvents();
    CJlyV16AiDlg& in = Sheet().m_jlyV16AiDlg[0];
    ASSERT_NE(in.m_hWnd, nullptr);
    ASSERT_TRUE(ClickButton(in, 1087));
    ASSERT_TRUE(TypeKeys(in, CJlyV16AiDlg::kTagId, "TEMP-ABCDEFG"));
    ASSERT_TRUE(TypeKeys(in, CJlyV16AiDlg::kUnitId, "一二三四"));
    ASSERT_TRUE(TypeKeys(in, CJlyV16AiDlg::kUnitId + 1, "m3/hour"));
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kTagId), "TEMP-ABC");
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kUnitId), "一二三");
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kUnitId + 1), "m3/hou");
    WriteOk(in);
    EXPECT_EQ(inst.GetItemRegs(14, 0, 15, 4), TextRegs("TEMP-ABC", 8));
    EXPECT_EQ(inst.GetItemRegs(14, 0, 20, 3), TextRegs("一二三", 6));
    EXPECT_EQ(inst.GetItemRegs(14, 1, 20, 3), TextRegs("m3/hou", 6));
}

}  // namespace
