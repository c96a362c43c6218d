// The XD00's limited texts typed past their limit in a real configuration sheet under X, one X
// key event at a time: the machine name (13 bytes), a channel's tag (8) and unit (an editable
// list, 6) keep the first characters typed, whole characters only, and "写入" sends what they
// show. The system page is saved as limits_system_page.ppm to be looked at.
#include <gtest/gtest.h>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/input.h"
#include "tests/guisupport/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/pagepdus.h"

namespace {

using pagetest::TextRegs;

constexpr int kXd00 = 32;

class LimitedTextsOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "reclimits"; }
};

TEST_F(LimitedTextsOnScreen, TypedPastTheLimitAreWrittenAsShown) {
    sim::InstrumentSim& inst = Instrument(kXd00);
    inst.SetRegs(1, {1, 0, 0xFFF1, 17, 2, 3, 0xC0A8, 0x0114, 502, 60, 8, 30, 1});
    inst.SetRegs(180, TextRegs("XD00", 14));
    ASSERT_TRUE(sim::AddModelBank(inst, kXd00, 14));
    ASSERT_TRUE(sim::AddModelBank(inst, kXd00, 35));
    for (int ch = 0; ch < 6; ++ch) {
        inst.SetItemRegs(14, ch, 15, TextRegs("PT-10x", 8));
        inst.SetItemReg(14, ch, 19, 24);  // 4-20mA
        inst.SetItemRegs(14, ch, 20, TextRegs("mA", 6));
    }
    main.m_strVersion = "V2.17";
    ASSERT_TRUE(OpenSheet(kXd00, "XD00记录仪 V2.17"));
    CSetCfgSheet& sheet = Sheet();

    CDlgJlyV16Sys& sys = sheet.m_dlgJlyV16Sys;
    ASSERT_TRUE(ClickButton(sys, 1087));
    ASSERT_TRUE(TypeKeys(sys, CDlgJlyV16Sys::kMachineNameId, "ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(ShownGbk(sys, CDlgJlyV16Sys::kMachineNameId), "ABCDEFGHIJKLM");
    WriteOk(sys);
    EXPECT_EQ(inst.GetRegs(180, 7), TextRegs("ABCDEFGHIJKLM", 14));
    ASSERT_TRUE(TypeKeys(sys, CDlgJlyV16Sys::kMachineNameId, "一二三四五六七八九十"));
    EXPECT_EQ(ShownGbk(sys, CDlgJlyV16Sys::kMachineNameId), "一二三四五六");
    Picture("limits_system_page.ppm", 900);
    WriteOk(sys);
    EXPECT_EQ(inst.GetRegs(180, 7), TextRegs("一二三四五六", 14));

    // The first input page, behind the system page and the recorder group.
    ASSERT_TRUE(platform::input::SelectTab(*sheet.m_hWnd, 5));
    fltkui::PumpEvents();
    CJlyV16AiDlg& in = sheet.m_jlyV16AiDlg[0];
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
