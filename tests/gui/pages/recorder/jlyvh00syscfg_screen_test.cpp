// The recorder system page in a real configuration sheet under X, read from
// a simulated VB10 recorder (one register block): the widgets, the three
// IP-address fields among them, show what the instrument holds, and the
// page is saved as a picture (vh00_system_page.ppm) in the directory the
// test starts in, to be looked at.
#include <gtest/gtest.h>

#include <FL/Fl_Choice.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Int_Input.H>

#include <cstring>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/support/pagepdus.h"
#include "tests/sim/instrumentsim.h"

namespace {

using pagetest::TextRegs;

class SystemPageOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "vh00screen"; }
};

TEST_F(SystemPageOnScreen, FirstPageOfTheSheetShowsWhatItRead) {
    sim::InstrumentSim& inst = Instrument(TypeId::VB10);
    std::vector<uint16_t> regs = {1, 0xFFFB, 17, 3, 2, 1, 2, 0xC0A8, 0x0107, 0xFFFF, 0xFF00, 0xC0A8, 0x0101,
                                  502, 600, 8, 30, 1};
    for (uint16_t r : TextRegs("超薄记录仪1", 14)) regs.push_back(r);
    inst.SetRegs(1, regs);

    main.m_strVersion = "V1.00";
    ASSERT_TRUE(OpenSheet(TypeId::VB10, "VB10记录仪 V1.00"));
    CSetCfgSheet& sheet = Sheet();

    CJlyVH00SysCfg& sys = sheet.m_jlyVH00SysCfg;
    ASSERT_NE(sys.m_hWnd, nullptr) << "the system page is the first page";
    EXPECT_EQ(ShownGbk(sys, 1504), "...") << "blank until read";
    ASSERT_TRUE(ClickButton(sys, 1087));
    EXPECT_EQ(ShownGbk(sys, 1502), "English");
    EXPECT_EQ(ShownGbk(sys, 1300), "-0.5");
    EXPECT_EQ(ShownGbk(sys, 1302), "17");
    EXPECT_EQ(ShownGbk(sys, 1303), "19200");
    EXPECT_EQ(ShownGbk(sys, 1307), "偶校验");
    EXPECT_EQ(ShownGbk(sys, 1308), "2-1 4-3");
    EXPECT_EQ(ShownGbk(sys, 1503), "保持前值");
    EXPECT_EQ(ShownGbk(sys, 1504), "192.168.1.7");
    EXPECT_EQ(ShownGbk(sys, 1505), "255.255.255.0");
    EXPECT_EQ(ShownGbk(sys, 1506), "192.168.1.1");
    EXPECT_EQ(ShownGbk(sys, 1304), "502");
    EXPECT_EQ(ShownGbk(sys, 1305), "600");
    EXPECT_EQ(ShownGbk(sys, 1313), "8");
    EXPECT_EQ(ShownGbk(sys, 1314), "30");
    EXPECT_EQ(ShownGbk(sys, 1306), "有");
    EXPECT_EQ(ShownGbk(sys, 1301), "超薄记录仪1");
    Picture("vh00_system_page.ppm", 900);
}

}  // namespace
