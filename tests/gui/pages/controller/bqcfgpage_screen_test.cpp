// The rail-mount and acquisition-board pages in the real configuration sheet
// under X: a click on a tab shows the page, "读取" reads the simulated
// instrument, the widgets show the values, an entry made in a widget goes
// out with "写入" and lands in the instrument's registers. Each page also
// fits a common screen with its labels drawn. Pictures are saved as
// rail_<page>.ppm in the build tree's pictures folder.
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/types/typeid.h"
#include "core/setcfgsheet.h"
#include "pages/controller/bqlists.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/pagepdus.h"
#include "tests/sim/modelbanks.h"

namespace {

using Regs = std::vector<uint16_t>;
using pagetest::FloatRegs;

// Expected texts are GBK literals while ListShows and StaticShows return UTF-8, so Chinese text is
// converted before the comparison. Plain ASCII such as "20" or "9600" has the same bytes in both
// encodings and is compared directly.
std::string Utf8(const char* gbk) { return fltkui::GbkToUtf8(gbk); }

// Each sheet test follows one order: fill the simulator, open the sheet, show a tab, read with
// button 1087, check the widgets, change one, write, then check the registers. The read has to
// precede the write, because the values left untouched go out with the edited one.
class RailPagesOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "railscreen"; }

};

TEST_F(RailPagesOnScreen, RegulatorSheetReadsEditsAndWritesItsPages) {
    sim::InstrumentSim& inst = Instrument(TypeId::BQ30);
    // A bank puts many items behind one select register: the number held in 70 decides which
    // output registers 71 and up belong to. The bank is added before SetItemRegs fills its items.
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ30), 70));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ30), 60));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ30), 80));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ30), 110));
    for (int k = 0; k < 16; ++k) {
        // Item layout: 71 source, 72 signal type, 73-74 low end, 75-76 high end, each float taking
        // two registers. Sources start at 16 because 0 to 15 are the input channels, so the first
        // output shows set point 1.
        inst.SetItemRegs(70, k, 71, pagetest::Concat({{static_cast<uint16_t>(16 + k), 3}, FloatRegs(4.0f), FloatRegs(20.0f)}));
        inst.SetItemRegs(60, k, 61, pagetest::Concat({{static_cast<uint16_t>(k), 2}, FloatRegs(100.0f), FloatRegs(0.5f)}));
        // Only loops 1 and 2 get output type 2 in register 142; the others get 1. Loop 1 and loop
        // 16 therefore show different texts below. Counting on from 140, the 240 lands in 150 and
        // the 30 in 151.
        inst.SetItemRegs(110, k, 140, pagetest::Concat({{1, 0, static_cast<uint16_t>(k < 2 ? 2 : 1)}, FloatRegs(0.0f),
                                                        FloatRegs(100.0f), {20}, FloatRegs(8.0f), {240, 30}}));
    }
    // Each of the 32 trims holds two floats: 81-82 starts at 0 and 83-84 at 1. Items 0 to 15
    // belong to the inputs and 16 to 31 to the outputs.
    for (int t = 0; t < 32; ++t) inst.SetItemRegs(80, t, 81, pagetest::Concat({FloatRegs(0.0f), FloatRegs(1.0f)}));
    // The float fills 90-91, so the single words start at 92: the 7 is register 94, the code for
    // 9600 is 95, and the IP address is 97-98, two bytes to a register.
    inst.SetRegs(90, pagetest::Concat({FloatRegs(0.5f), {1, 2, 7, 3, 0, 0xC0A8, 0x0164, 0xFFFF, 0xFF00, 0xC0A8, 0x0101, 502}}));

    ASSERT_TRUE(OpenSheet(TypeId::BQ30));
    CSetCfgSheet& s = Sheet();
    ExpectTabs(7, {{1, "模拟输出"}, {2, "报警参数"}, {3, "校对参数"}, {4, "控制参数"}, {5, "设定参数"}, {6, "系统组态"}});

    // Outputs: the regulator's sources, set points included.
    ASSERT_TRUE(ShowTab(1, s.m_BQ30AoCfgDlg));
    ASSERT_TRUE(ClickButton(s.m_BQ30AoCfgDlg, 1087));
    EXPECT_EQ(ListShows(s.m_BQ30AoCfgDlg, BqRowControl(0, 0)), Utf8("设定1"));
    EXPECT_EQ(ListShows(s.m_BQ30AoCfgDlg, BqRowControl(1, 15)), Utf8("4～20mA"));
    EXPECT_EQ(EditShows(s.m_BQ30AoCfgDlg, BqRowControl(3, 15)), "20");
    // The list index is also the stored source code: 16 inputs and 16 set points take 0 to 31,
    // which leaves 32 for the PID output.
    ASSERT_TRUE(Choose(s.m_BQ30AoCfgDlg, BqRowControl(0, 3), 32));  // "PID输出"
    WriteOk(s.m_BQ30AoCfgDlg);
    EXPECT_EQ(inst.GetItemReg(70, 3, 71), 32);
    Picture("rail_bq30_outputs.ppm");

    // Alarms.
    ASSERT_TRUE(ShowTab(2, s.m_BQ30AlmCfgDlg));
    ASSERT_TRUE(ClickButton(s.m_BQ30AlmCfgDlg, 1087));
    EXPECT_EQ(ListShows(s.m_BQ30AlmCfgDlg, BqRowControl(0, 4)), Utf8("通道5"));
    EXPECT_EQ(ListShows(s.m_BQ30AlmCfgDlg, BqRowControl(1, 2)), Utf8("上限报警"));
    ASSERT_TRUE(Enter(s.m_BQ30AlmCfgDlg, BqRowControl(2, 2), "150.5"));
    WriteOk(s.m_BQ30AlmCfgDlg);
    // Registers 61 and 62 hold the alarm's source and function, so its value is the float at
    // 63-64. Row 2 is item 2, the third alarm.
    EXPECT_EQ(inst.GetItemRegs(60, 2, 63, 2), FloatRegs(150.5f));

    // Trims: output channel 1 is trim 17.
    ASSERT_TRUE(ShowTab(3, s.m_BQ30KbCfgDlg));
    ASSERT_TRUE(ClickButton(s.m_BQ30KbCfgDlg, 1087));
    EXPECT_EQ(EditShows(s.m_BQ30KbCfgDlg, 1997), "1");
    ASSERT_TRUE(Enter(s.m_BQ30KbCfgDlg, 2001, "-0.5"));
    WriteOk(s.m_BQ30KbCfgDlg);
    // Item numbers count from 0, so trim 17 is item 16. The typed -0.5 goes to the first float,
    // while the 1 shown above comes from the second.
    EXPECT_EQ(inst.GetItemRegs(80, 16, 81, 2), FloatRegs(-0.5f));

    // Control loops: the loop buttons switch without an exchange, the output list follows.
    BQ30CtrlCfgDlg& ctrl = s.m_BQ30CtrlCfgDlg;
    ASSERT_TRUE(ShowTab(4, ctrl));
    ASSERT_TRUE(ClickButton(ctrl, 1087));
    EXPECT_EQ(ListShows(ctrl, 1662), Utf8("无反馈正反转"));
    EXPECT_EQ(EditShows(ctrl, 1589), "240");
    // The count is taken after the read and compared once loop 16 has been shown and edited. If it
    // is unchanged, both were done from the values already held by the page, and only the write
    // talks to the instrument.
    const size_t before = inst.RequestCount();
    ASSERT_TRUE(ClickButton(ctrl, 1675));
    EXPECT_EQ(StaticShows(ctrl, 1658), Utf8("回路16"));
    EXPECT_EQ(ListShows(ctrl, 1662), Utf8("模拟量"));
    // The output list is rebuilt for the loop shown; loop 16 has output type 1, and its list holds
    // two entries.
    EXPECT_EQ(ctrl.m_cbOutType.GetCount(), 2);
    ASSERT_TRUE(Enter(ctrl, 1590, "45"));
    EXPECT_EQ(inst.RequestCount(), before);
    WriteOk(ctrl);
    EXPECT_EQ(inst.GetItemReg(110, 15, 151), 45);
    // Loop 1 was not on display when the page was written. Its type 2 must survive, which shows
    // that the list refilled for loop 16 did not spill into another loop's record.
    EXPECT_EQ(inst.GetItemReg(110, 0, 142), 2);
    Picture("rail_bq30_control.ppm");

    // System: the address control shows what was read and sends what is typed.
    BQ30SysCfgDlg& sys = s.m_BQ30SysCfgDlg;
    ASSERT_TRUE(ShowTab(6, sys));
    ASSERT_TRUE(ClickButton(sys, 1087));
    // 0xC0A8 and 0x0164 split into the bytes 192, 168, 1 and 100. The check on 97-98 after the
    // write proves that the address is packed back the same way, although only register 94 was
    // edited.
    EXPECT_EQ(ShownGbk(sys, 1504), "192.168.1.100");
    EXPECT_EQ(EditShows(sys, 1304), "502");
    EXPECT_EQ(ListShows(sys, 1303), "9600");
    ASSERT_TRUE(Enter(sys, 1302, "12"));
    WriteOk(sys);
    EXPECT_EQ(inst.GetReg(94), 12);
    EXPECT_EQ(inst.GetRegs(97, 2), (Regs{0xC0A8, 0x0164}));
    Picture("rail_bq30_system.ppm");
}

TEST_F(RailPagesOnScreen, SetPointProgramReadsSwitchesLoopsAndWrites) {
    sim::InstrumentSim& inst = Instrument(TypeId::BQ30);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ30), 110));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ30), 118));
    for (int n = 0; n < 16; ++n) {
        // The set value is 50 + n, so each loop can be told from its neighbours: loop 10 is n = 9
        // and shows 59.
        inst.SetItemRegs(110, n, 111, pagetest::Concat({{1}, FloatRegs(50.0f + static_cast<float>(n)), {1, 1, 0, 31}}));
        // Segments lie behind two selections: j picks the segment in bank 118 and the last
        // argument n picks the loop. The time j + n differs between neighbouring loops, so a
        // record fetched for the wrong loop would show.
        for (int j = 0; j < 32; ++j)
            inst.SetItemRegs(118, j, 119, pagetest::Concat({FloatRegs(static_cast<float>(10 * j)), {static_cast<uint16_t>(j + n)}}), n);
    }
    ASSERT_TRUE(OpenSheet(TypeId::BQ30));
    BQ30SvCfgDlg& sv = Sheet().m_BQ30SvCfgDlg;
    ASSERT_TRUE(ShowTab(5, sv));
    ASSERT_TRUE(ClickButton(sv, 1087));
    // Sixteen loops at 66 requests each, plus one more, make 1057. The 66 is two for the loop's
    // own record and two for each of its 32 segments.
    EXPECT_EQ(inst.RequestCount(), 1u + 16u * 66u);
    EXPECT_EQ(ListShows(sv, 1081), Utf8("程序段"));
    EXPECT_EQ(EditShows(sv, BqSegmentValueEdit(31)), "310");
    ASSERT_TRUE(ClickButton(sv, 1669));  // loop 10
    EXPECT_EQ(EditShows(sv, 1099), "59");
    EXPECT_EQ(EditShows(sv, BqSegmentTimeEdit(5)), "14");
    ASSERT_TRUE(Enter(sv, BqSegmentTimeEdit(5), "99"));
    WriteOk(sv);
    // Segment index 5 of loop 10 held 5 + 9 = 14 and now holds 99. The same segment of loop 9
    // keeps 5 + 8 = 13, so the edit reached one loop only.
    EXPECT_EQ(inst.GetItemReg(118, 5, 121, 9), 99);
    EXPECT_EQ(inst.GetItemReg(118, 5, 121, 8), 13);
    Picture("rail_bq30_program.ppm");
}

TEST_F(RailPagesOnScreen, FlowComputerSheetReadsEditsAndWritesItsPages) {
    sim::InstrumentSim& inst = Instrument(TypeId::BQ60);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ60), 70));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ60), 60));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ60), 80));
    for (int k = 0; k < 4; ++k) inst.SetItemRegs(70, k, 71, pagetest::Concat({{static_cast<uint16_t>(k), 3}, FloatRegs(0.0f), FloatRegs(10.0f)}));
    for (int k = 0; k < 3; ++k) inst.SetItemRegs(60, k, 61, pagetest::Concat({{3, 4}, FloatRegs(1000.0f), FloatRegs(1.0f)}));
    inst.SetRegs(120, pagetest::Concat({{3, 5, 2}, FloatRegs(1.25f)}));
    inst.SetRegs(139, pagetest::Concat({FloatRegs(0.101325f), FloatRegs(1.2f), FloatRegs(1.29f), {9, 7}, FloatRegs(500.0f)}));
    // This clears 90 to 107 and must come before the next line, which fills 103 to 107 inside that
    // range. In the opposite order the display codes would be wiped.
    inst.SetRegs(90, Regs(18, 0));
    inst.SetRegs(103, {0x4710, 0x0008, 0x1234, 0x0005, 1});

    ASSERT_TRUE(OpenSheet(TypeId::BQ60));
    CSetCfgSheet& s = Sheet();
    ExpectTabs(7, {{1, "模拟输出"}, {2, "报警参数"}, {3, "校对参数"}, {4, "补偿参数"}, {6, "系统参数"}});

    ASSERT_TRUE(ShowTab(1, s.m_BQ60AoCfgDlg));
    ASSERT_TRUE(ClickButton(s.m_BQ60AoCfgDlg, 1087));
    EXPECT_EQ(ListShows(s.m_BQ60AoCfgDlg, 1289), Utf8("瞬时"));
    ASSERT_TRUE(Enter(s.m_BQ60AoCfgDlg, 1297, "2500"));
    WriteOk(s.m_BQ60AoCfgDlg);
    EXPECT_EQ(inst.GetItemRegs(70, 3, 75, 2), FloatRegs(2500.0f));

    ASSERT_TRUE(ShowTab(2, s.m_BQ60AlmCfgDlg));
    ASSERT_TRUE(ClickButton(s.m_BQ60AlmCfgDlg, 1087));
    EXPECT_EQ(ListShows(s.m_BQ60AlmCfgDlg, 1263), Utf8("累积上限报警"));
    ASSERT_TRUE(Choose(s.m_BQ60AlmCfgDlg, 1258, 4));  // contact 2 watches "瞬热"
    WriteOk(s.m_BQ60AlmCfgDlg);
    EXPECT_EQ(inst.GetItemReg(60, 1, 61), 4);

    ASSERT_TRUE(ShowTab(3, s.m_BQ60KbCfgDlg));
    ASSERT_TRUE(ClickButton(s.m_BQ60KbCfgDlg, 1087));
    ASSERT_TRUE(Enter(s.m_BQ60KbCfgDlg, 2008, "0.98"));  // output 4 ratio
    WriteOk(s.m_BQ60KbCfgDlg);
    // The three inputs take trims 0 to 2 and the four outputs 3 to 6, so output 4 is item 6. Its
    // ratio is the second float of the item, at 83-84.
    EXPECT_EQ(inst.GetItemRegs(80, 6, 83, 2), FloatRegs(0.98f));

    BQ60CompDlg& comp = s.m_BQ60CompDlg;
    ASSERT_TRUE(ShowTab(4, comp));
    ASSERT_TRUE(ClickButton(comp, 1087));
    EXPECT_EQ(ListShows(comp, 1367), Utf8("线性流量计"));
    EXPECT_EQ(ListShows(comp, 1375), Utf8("气体"));
    EXPECT_EQ(ListShows(comp, 1386), "m3/h");
    EXPECT_EQ(EditShows(comp, BQ60CompDlg::kFirstCoefEdit), "1.25");
    EXPECT_EQ(EditShows(comp, 1373), "0.101325");
    ASSERT_TRUE(Enter(comp, BQ60CompDlg::kFirstCoefEdit + 7, "3.5"));
    WriteOk(comp);
    // The coefficients are floats from register 123 on, so the eighth starts at 123 + 2 x 7 = 137.
    // The next value, at 139, must be unchanged: a coefficient block one float too long would
    // overwrite it.
    EXPECT_EQ(inst.GetRegs(137, 2), FloatRegs(3.5f));
    EXPECT_EQ(inst.GetRegs(139, 2), FloatRegs(0.101325f));
    Picture("rail_bq60_compensation.ppm");

    BQ60SysCfgDlg& sys = s.m_BQ60SysCfgDlg;
    ASSERT_TRUE(ShowTab(6, sys));
    ASSERT_TRUE(ClickButton(sys, 1087));
    EXPECT_EQ(ListShows(sys, 1311), Utf8("瞬时"));
    EXPECT_EQ(ListShows(sys, 1322), Utf8("热累"));
    EXPECT_EQ(ListShows(sys, 1321), Utf8("热量累积"));
    ASSERT_TRUE(Choose(sys, 1316, 8));
    for (int id : {1312, 1303, 1307}) ASSERT_TRUE(Choose(sys, id, 1));
    WriteOk(sys);
    // Register 105 packs four display lines, four bits each. List 1316 is the top one, so picking
    // entry 8 turns 0x1234 into 0x8234 and leaves the other three lines as they were.
    EXPECT_EQ(inst.GetReg(105), 0x8234);
    Picture("rail_bq60_system.ppm");
}

TEST_F(RailPagesOnScreen, AcquisitionUnitOffersOnlyItsInputsAsSources) {
    sim::InstrumentSim& inst = Instrument(TypeId::BQ10);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ10), 70));
    ASSERT_TRUE(OpenSheet(TypeId::BQ10));
    ExpectTabs(5, {{1, "模拟输出"}, {2, "报警参数"}, {3, "校对参数"}, {4, "系统组态"}});
    BQ30AoCfgDlg& ao = Sheet().m_BQ30AoCfgDlg;
    ASSERT_TRUE(ShowTab(1, ao));
    // This unit uses the regulator's output page, but its source list stops after the 16 inputs,
    // without set points or PID output. The check comes before the read, so the list must already
    // be filled by then.
    EXPECT_EQ(ao.m_cbSource[0].GetCount(), 16);
    ASSERT_TRUE(ClickButton(ao, 1087));
    EXPECT_EQ(inst.RequestCount(), 1u + 32u);
}

// The small board's page shows four channels and reads and writes four.
TEST_F(RailPagesOnScreen, SmallBoardReadsAndWritesItsFourChannels) {
    sim::InstrumentSim& inst = Instrument(TypeId::GA00TAcq);
    // The first word is 0x0118, whose low byte 0x18 is 24, the code for 4-20mA. The page shows
    // that type and later writes plain 24, dropping the high byte.
    inst.SetRegs(30, {0x0118, 2, 14, 33, 7, 7, 7, 7, 7, 7, 7, 7});
    ASSERT_TRUE(OpenSheet(TypeId::GA00TAcq));
    CAiCardAi& page = Sheet().m_aiCardAi;
    ASSERT_EQ(Sheet().GetActivePage(), &page);
    ASSERT_TRUE(ClickButton(page, 1087));
    EXPECT_EQ(ListShows(page, 1253), "4-20mA");
    EXPECT_EQ(ListShows(page, 1265), Utf8("无"));
    // Channel lists are numbered down columns of four, in steps of 4: 1253, 1257, 1261, 1265, then
    // 1254 for channel 5. That one must be hidden on the four-channel board.
    EXPECT_FALSE(page.GetDlgItem(1254)->IsWindowVisible());
    ASSERT_TRUE(Choose(page, 1261, 5));
    WriteOk(page, 1023);
    // Only the third channel changes, from 14 to 5. Code 33, shown as "无", goes back as 33, and
    // register 34, beyond the fourth channel, still holds 7.
    EXPECT_EQ(inst.GetRegs(30, 5), (Regs{24, 2, 5, 33, 7}));
    Picture("rail_small_board.ppm");
}

TEST_F(RailPagesOnScreen, LargeBoardReadsAndWritesFourteenChannels) {
    sim::InstrumentSim& inst = Instrument(TypeId::ZC00Acq);
    // Channel c holds code c + 10, so every channel differs. Channel 13 starts at 22 in register
    // 42 and channel 14 at 23 in register 43; the write must change only the first.
    for (int c = 0; c < 14; ++c) inst.SetReg(static_cast<uint16_t>(30 + c), static_cast<uint16_t>(c + 10));
    ASSERT_TRUE(OpenSheet(TypeId::ZC00Acq));
    CAiCardV32Ai& page = Sheet().m_aiCardV32Ai;
    ASSERT_TRUE(ClickButton(page, 1087));
    EXPECT_EQ(ListShows(page, 1260), "0-10mA");  // channel 14: code 23
    ASSERT_TRUE(Choose(page, 1256, 0));
    WriteOk(page, 1023);
    EXPECT_EQ(inst.GetReg(42), 0);
    EXPECT_EQ(inst.GetReg(43), 23);
}

class RailPageOnScreen : public PageAloneOnScreen {};

TEST_P(RailPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) { ExpectFitsWithLabels(4, "rail_alone_"); }

// CAiCardAi appears twice because its layout depends on the instrument type: the small board hides
// channels. The case names must be unique, as GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Pages, RailPageOnScreen,
    ::testing::Values(Case<BQ30AlmCfgDlg>("Bq30Alm", TypeId::BQ30), Case<BQ60AlmCfgDlg>("Bq60Alm", TypeId::BQ60),
                      Case<BQ30AoCfgDlg>("Bq30Ao", TypeId::BQ30), Case<BQ60AoCfgDlg>("Bq60Ao", TypeId::BQ60),
                      Case<BQ30KbCfgDlg>("Bq30Kb", TypeId::BQ30), Case<BQ60KbCfgDlg>("Bq60Kb", TypeId::BQ60),
                      Case<BQ30CtrlCfgDlg>("Bq30Ctrl", TypeId::BQ30), Case<BQ30SvCfgDlg>("Bq30Sv", TypeId::BQ30),
                      Case<BQ30SysCfgDlg>("Bq30Sys", TypeId::BQ30), Case<BQ60SysCfgDlg>("Bq60Sys", TypeId::BQ60),
                      Case<BQ60CompDlg>("Bq60Comp", TypeId::BQ60), Case<CAiCardAi>("AiCard", TypeId::XB00),
                      Case<CAiCardAi>("AiCardSmall", TypeId::GA00TAcq), Case<CAiCardV32Ai>("AiCardV32", TypeId::ZC00Acq)),
    ScreenCaseName);

}  // namespace
