// The XD00's machine name (13 bytes) typed past its limit in a real configuration sheet under
// X, one X key event at a time: it keeps the first characters typed, whole characters only,
// and "写入" sends what it shows. The page is saved as limits_system_page.ppm to be looked at.
#include <gtest/gtest.h>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/pagepdus.h"

namespace {

using pagetest::TextRegs;

class MachineNameOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "namelimit"; }
};

TEST_F(MachineNameOnScreen, TypedPastItsLimitIsWrittenAsShown) {
    const int xd00 = IndexOf(TypeId::XD00);
    sim::InstrumentSim& inst = Instrument(xd00);
    inst.SetRegs(1, {1, 0, 0xFFF1, 17, 2, 3, 0xC0A8, 0x0114, 502, 60, 8, 30, 1});
    inst.SetRegs(180, TextRegs("XD00", 14));
    main.m_strVersion = "V2.17";
    ASSERT_TRUE(OpenSheet(xd00, "XD00记录仪 V2.17"));
    CDlgJlyV16Sys& sys = Sheet().m_dlgJlyV16Sys;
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
}

}  // namespace
