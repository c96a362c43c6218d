// The older V16 system page and the analog output page in a real
// configuration sheet under X, read from the simulated XD00 recorder with
// its first firmware version: the widgets show what the instrument holds,
// the IP address included, and both pages are saved as pictures
// (recsys_system_page.ppm, recsys_output_page.ppm) in the directory the
// test starts in, to be looked at.
#include <gtest/gtest.h>

#include <FL/Fl_Choice.H>
#include <FL/Fl_Input_.H>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/support/pagepdus.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

using pagetest::TextRegs;

class RecorderSystemPagesOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "recsysscreen"; }
    void Click(CWnd& page, int id) { ASSERT_TRUE(ClickButton(page, id)); }
};

TEST_F(RecorderSystemPagesOnScreen, SystemAndOutputPagesShowWhatTheyRead) {
    sim::InstrumentSim& inst = Instrument(TypeId::XD00);
    inst.SetRegs(1, {1, 0, 0xFFF1, 17, 2, 3, 0xC0A8, 0x0114, 502, 60, 8, 30, 1});
    inst.SetRegs(180, TextRegs("XD00-炉温A", 14));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::XD00), 42));
    for (int o = 0; o < 12; ++o) {
        inst.SetItemRegs(42, o, 43, {static_cast<uint16_t>(o + 4), 3});
        inst.SetItemFloat(42, o, 45, 4.0f);
        inst.SetItemFloat(42, o, 47, 20.0f + o);
        inst.SetItemFloat(42, o, 49, 1.0f);
        inst.SetItemFloat(42, o, 51, -0.5f);
    }

    main.m_strVersion = "V2.17";
    ASSERT_TRUE(OpenSheet(TypeId::XD00, "XD00记录仪 V2.17"));
    CSetCfgSheet& sheet = Sheet();

    // With the first version the sheet opens on the older system page.
    CDlgJlyV16Sys& sys = sheet.m_dlgJlyV16Sys;
    ASSERT_NE(sys.m_hWnd, nullptr);
    Click(sys, 1087);
    EXPECT_EQ(ShownGbk(sys, CDlgJlyV16Sys::kLanguageId), "English");
    EXPECT_EQ(ShownGbk(sys, CDlgJlyV16Sys::kMachineNameId), "XD00-炉温A");
    EXPECT_EQ(ShownGbk(sys, CDlgJlyV16Sys::kColdAdjId), "-1.5");
    EXPECT_EQ(ShownGbk(sys, CDlgJlyV16Sys::kBurnModeId), "保持前值");
    EXPECT_EQ(ShownGbk(sys, CDlgJlyV16Sys::kBaudId), "9600");
    EXPECT_EQ(ShownGbk(sys, CDlgJlyV16Sys::kIPId), "192.168.1.20");
    EXPECT_EQ(ShownGbk(sys, CDlgJlyV16Sys::kIPPortId), "502");
    EXPECT_EQ(ShownGbk(sys, CDlgJlyV16Sys::kTypeStartMinuteId), "30");
    Picture("recsys_system_page.ppm", 900);

    // The output page: the fifth tab, after the record and two display pages.
    ASSERT_TRUE(platform::input::SelectTab(*sheet.m_hWnd, 4));
    fltkui::PumpEvents();
    CJlyV16AoDlg& ao = sheet.m_jlyV16AoDlg;
    ASSERT_NE(ao.m_hWnd, nullptr);
    Click(ao, 1087);
    EXPECT_EQ(ShownGbk(ao, CJlyV16AoDlg::kChannelId), "通道5");
    EXPECT_EQ(ShownGbk(ao, CJlyV16AoDlg::kChannelId + 11), "通道16");
    EXPECT_EQ(ShownGbk(ao, CJlyV16AoDlg::kTypeId + 3), "4～20mA");
    EXPECT_EQ(ShownGbk(ao, CJlyV16AoDlg::kRangeId + 11), "31");
    EXPECT_EQ(ShownGbk(ao, CJlyV16AoDlg::kBId + 6), "-0.5");
    Picture("recsys_output_page.ppm", 900);
}

}  // namespace
