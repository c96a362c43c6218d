// The XT00 recorder's system, display, network, output and channel pages in a
// real configuration sheet under X, read from the simulated recorder: the
// widgets show what the instrument holds, and edits typed in them go back.
// The display and channel pages are saved as pictures (xb00n_display_page.ppm,
// xb00n_channel_page.ppm) in the build tree's pictures folder.
#include <gtest/gtest.h>

#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/input.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/support/pagepdus.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

using pagetest::Concat;
using pagetest::FloatRegs;
using pagetest::Regs;
using pagetest::TextRegs;

// Wraps clicking and tab changes for one long test that fills the simulated recorder, opens the
// sheet and then visits the pages in tab order. A page shows the instrument's values after its
// read button is clicked, so each visit selects the tab, checks that the page has a window, reads,
// and compares.
class XtPagesOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "xb00nscreen"; }
    // ASSERT_TRUE returns from this helper alone; the test body goes on to its own checks after a
    // failed click.
    void Click(CWnd& page, int id) { ASSERT_TRUE(ClickButton(page, id)); }
    void Tab(int tab) {
        ASSERT_TRUE(platform::input::SelectTab(*Sheet().m_hWnd, tab));
        // Lets the events of the tab change run before the caller looks at the page's window.
        fltkui::PumpEvents();
    }
};

TEST_F(XtPagesOnScreen, EveryPageShowsWhatItReads) {
    sim::InstrumentSim& inst = Instrument(TypeId::XT00);
    // The 24-byte name fills registers 2 to 13, which puts 0xFFF1 in register 14: -15 in tenths,
    // shown as "-1.5".
    inst.SetRegs(1, Concat({{1}, TextRegs("XT00-炉温A", 24), {0xFFF1, 2, 1, 60, 8, 30, 15, 17, 2}}));
    inst.SetRegs(100, {2, 1, 0, 4, 1, 3, 6});
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::XT00), 107));
    // Each group takes registers 108 to 118: one value, seven registers of name, then 2, 5 and
    // 112. The 112 is shown as "0112".
    for (int g = 0; g < 50; ++g)
        inst.SetItemRegs(107, g, 108, Concat({{1}, TextRegs("温度组", 14), {2, 5, 112}}));
    inst.SetRegs(160, Concat({{0, 0, 0xC0A8, 0x010A, 0xFFFF, 0xFF00, 0xC0A8, 0x0101, 0}}));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::XT00), 80));
    // Output o gets channel value 201 + o. Output 11 holds 212, which the page shows as "H012",
    // the twelfth after 200.
    for (int o = 0; o < 12; ++o)
        inst.SetItemRegs(80, o, 81, Concat({{static_cast<uint16_t>(201 + o), 3}, FloatRegs(4.0f), FloatRegs(20.0f),
                                           FloatRegs(1.0f), FloatRegs(0.0f)}));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::XT00), 30));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::XT00), 64));
    // An item holds twelve registers of tag, five of unit, then 14 in register 48, shown as
    // "Pt100", and 25 at the end, shown as "2.5" because the cut-off is in tenths.
    for (int n = 0; n < 32; ++n)
        inst.SetItemRegs(30, n, 31, Concat({TextRegs("TI-101", 24), TextRegs("℃", 10), {14, 1}, FloatRegs(0.0f),
                                           FloatRegs(100.0f), {0, 3, 25}}));

    ASSERT_TRUE(OpenSheet(TypeId::XT00, "XT00记录仪"));
    CSetCfgSheet& sheet = Sheet();

    CJlyXB00NSysDlg& sys = sheet.m_jlyXB00NSysDlg;
    ASSERT_NE(sys.m_hWnd, nullptr);
    Click(sys, 1087);
    EXPECT_EQ(ShownGbk(sys, CJlyXB00NSysDlg::kMachineNameId), "XT00-炉温A");
    EXPECT_EQ(ShownGbk(sys, CJlyXB00NSysDlg::kColdAdjId), "-1.5");
    EXPECT_EQ(ShownGbk(sys, CJlyXB00NSysDlg::kByteOrderId), "3-4 1-2");

    Tab(2);
    CJlyXB00NDisDlg& dis = sheet.m_jlyXB00NDisDlg;
    ASSERT_NE(dis.m_hWnd, nullptr);
    Click(dis, CJlyXB00NDisDlg::kReadGroupId);
    EXPECT_EQ(ShownGbk(dis, CJlyXB00NDisDlg::kPiconPowerId), "掉电之前");
    EXPECT_EQ(ShownGbk(dis, CJlyXB00NDisDlg::NameId(2)), "温度组");
    EXPECT_EQ(ShownGbk(dis, CJlyXB00NDisDlg::ChanId(0, 1)), "0112");
    Picture("xb00n_display_page.ppm", 900);

    Tab(4);
    CJlyXB00NNetDlg& net = sheet.m_jlyXB00NNetDlg;
    ASSERT_NE(net.m_hWnd, nullptr);
    Click(net, 1087);
    EXPECT_EQ(ShownGbk(net, CJlyXB00NNetDlg::kIPId), "192.168.1.10");
    EXPECT_EQ(ShownGbk(net, CJlyXB00NNetDlg::kNetMaskId), "255.255.255.0");

    Tab(5);
    CJlyXB00NAoDlg& ao = sheet.m_jlyXB00NAoDlg;
    ASSERT_NE(ao.m_hWnd, nullptr);
    // Checked before the read: the list stands at "0001" by itself, so the "H012" below can't be a
    // leftover default.
    EXPECT_EQ(ShownGbk(ao, CJlyXB00NAoDlg::ChanId(0)), "0001");
    Click(ao, 1087);
    EXPECT_EQ(ShownGbk(ao, CJlyXB00NAoDlg::ChanId(11)), "H012");
    EXPECT_EQ(ShownGbk(ao, CJlyXB00NAoDlg::TypeId(3)), "4～20mA");

    Tab(6);
    CJlyXB00NAiDlg& ai = sheet.m_jlyXB00NAiDlgAnalog;
    ASSERT_NE(ai.m_hWnd, nullptr);
    Click(ai, CJlyXB00NAiDlg::kReadGroupId);
    EXPECT_EQ(ShownGbk(ai, CJlyXB00NAiDlg::TagId(5)), "TI-101");
    EXPECT_EQ(ShownGbk(ai, CJlyXB00NAiDlg::TypeId(0)), "Pt100");
    EXPECT_EQ(ShownGbk(ai, CJlyXB00NAiDlg::CutOffId(0)), "2.5");
    Picture("xb00n_channel_page.ppm", 900);
}

}  // namespace
