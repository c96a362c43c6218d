// The ultra-thin regulators' control page against the simulator: one or two
// loops behind register 400 in one block each, the second PID set that no
// control shows written back as read, the control-kind list rebuilt for the
// loop shown, the second output's type and period, and the checks that stop
// a write before it goes out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "pages/controller/vh30ctrldlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/pages/controller/looppagetest.h"
#include "tests/sim/modelbanks.h"

namespace {

using namespace pagetest;

// One row per instrument type, used by both suites below. ThinCtrlPage copies loops and channels
// into the page by hand, while ThinOnSheet expects the sheet to have set the same numbers itself,
// so a wrong row fails in both.
struct ThinModel {
    const char* name;
    TypeId model;
    int loops;
    int channels;
    bool heatCool;  // loop 1 offers "加热制冷"
};

// googletest finds this by argument lookup and prints the row's name on a failure instead of its
// raw bytes.
void PrintTo(const ThinModel& m, std::ostream* os) { *os << m.name; }

const ThinModel kThinModels[] = {
    {"VB30", TypeId::VB30, 1, 2, false},
    {"VE30", TypeId::VE30, 2, 4, true},
    {"VH30", TypeId::VH30, 2, 4, true},
};

// Registers 401 .. 422 of loop n, in register order. Every loop has control kind 1 (which
// loop 2 does not offer) and its own second PID set.
Regs LoopRegs(int n) {
    // The parts add up to 8 + 2 + 4 + 2 + 4 + 2 = 22 registers, each float taking two. Tests patch
    // this by index, where index i is register 401 + i, so inserting a value shifts every later
    // index they use.
    return Concat({{static_cast<uint16_t>(n + 1), static_cast<uint16_t>(n % 2), 1, 1, static_cast<uint16_t>(50 + n),
                    static_cast<uint16_t>(1000 - n), static_cast<uint16_t>(3 + n), static_cast<uint16_t>(2 + n)},
                   FloatRegs(-20.5f * static_cast<float>(n + 1)),
                   {1, static_cast<uint16_t>(20 + n), static_cast<uint16_t>(300 + n), static_cast<uint16_t>(40 + n)},
                   FloatRegs(2.5f + static_cast<float>(n)),
                   {0, static_cast<uint16_t>(5 + n), static_cast<uint16_t>(60000 + n), static_cast<uint16_t>(7 + n)},
                   FloatRegs(0.3f + static_cast<float>(n))});
}

// Drives a page that stands alone, without the property sheet, so SetUp has to supply what the
// sheet would.
class ThinCtrlPage : public LoopPageTest, public ::testing::WithParamInterface<ThinModel> {
protected:
    void SetUp() override {
        LoopPageTest::SetUp();
        UseModel(GetParam().model);
        // Two loops whatever the type has: the VB30's second shows the page leaves it alone.
        sim.AddSelectBank(400, 22, 2);
        // Both counts go in before Show, because the lists and the second loop's button are
        // checked straight after it, before any read.
        page.m_nLoopCount = GetParam().loops;
        page.m_nChannelCount = GetParam().channels;
        Show(page);
        ClearRequests();
    }
    int Loops() const { return GetParam().loops; }
    void LoadAll() {
        for (int n = 0; n < 2; ++n) sim.SetItemRegs(400, n, 401, LoopRegs(n));
    }
    // The filler replaces what LoadAll stored, so a register that matches LoopRegs after a write
    // must have come from the page.
    void ClearAll() {
        for (int n = 0; n < 2; ++n) sim.SetItemRegs(400, n, 401, Regs(22, 0x5A5A));
    }
    Regs Stored(int n) const { return sim.GetItemRegs(400, n, 401, 22); }
    // Refers to the live list of the headless window. The list is rebuilt when the loop changes,
    // so call this again after a switch.
    const std::vector<CString>& Items(int id) { return page.GetDlgItem(id)->m_hWnd->items; }
    // A fatal assertion in a helper leaves just the helper, so the test goes on after a failed
    // click.
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }

    VH30CtrlDlg page;
};

TEST_P(ThinCtrlPage, EachLoopIsOneSelectAndBlockAndGoesBackWithTheHiddenSet) {
    LoadAll();
    Read();
    // The instrument type is checked once, through register 0, and then each loop takes a select
    // and a read: three requests for the VB30, five for the others.
    std::vector<Pdu> reads = {ModelCheckPdu(0)};
    for (int n = 0; n < Loops(); ++n) {
        reads.push_back(SelectPdu(400, n));
        reads.push_back(ReadPdu(401, 22));
    }
    EXPECT_EQ(Pdus(), reads);

    ClearAll();
    ClearRequests();
    Write();
    std::vector<Pdu> writes = {ModelCheckPdu(0)};
    // Index and data travel in one request here, unlike the read, so no other write can fall
    // between selecting a loop and filling it.
    for (int n = 0; n < Loops(); ++n) writes.push_back(SelectWritePdu(400, n, LoopRegs(n)));
    EXPECT_EQ(Pdus(), writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    // On the VB30 the second loop must still hold the filler, which shows that the page went by
    // its loop count and not by what the bank offers.
    for (int n = 0; n < 2; ++n) EXPECT_EQ(Stored(n), n < Loops() ? LoopRegs(n) : Regs(22, 0x5A5A)) << "loop " << n + 1;
}

TEST_P(ThinCtrlPage, ListsFollowTheModelAndTheLoopShown) {
    EXPECT_EQ(page.GetDlgItem(1651)->IsWindowVisible() != FALSE, Loops() == 2);
    ASSERT_EQ(Items(1659).size(), static_cast<size_t>(GetParam().channels));
    EXPECT_EQ(Items(1659).back(), CString::Formatted("通道%d", GetParam().channels));
    // Two fixed entries come before the channels and loops: 2 + 2 + 1 = 5 for the VB30, 2 + 4 + 2
    // = 8 for the others.
    EXPECT_EQ(Items(1667).size(), static_cast<size_t>(2 + GetParam().channels + Loops()));
    EXPECT_EQ(Items(1667).back(), CString::Formatted("回路%d", Loops()));
    const std::vector<CString> both = {"常规控制", "加热制冷"};
    const std::vector<CString> normal = {"常规控制"};
    EXPECT_EQ(Items(1669), GetParam().heatCool ? both : normal);

    LoadAll();
    Read();
    // LoopRegs gives code 1, the second entry. The VB30 has just one entry, so nothing is selected
    // there.
    EXPECT_EQ(Selection(page, 1669), GetParam().heatCool ? 1 : -1);
    if (Loops() == 1) return;
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1651));
    EXPECT_EQ(Items(1669), normal);
    EXPECT_EQ(Selection(page, 1669), -1);  // code 1: kept, not shown
    // The member keeps the code although the list has no entry for it; the later write depends on
    // that.
    EXPECT_EQ(page.m_loop[1].HCmode, 1);
    // Limits are held in tenths: loop 2 has 50 + 1 = 51 and 1000 - 1 = 999, shown as 5.1 and 99.9.
    EXPECT_EQ(Text(page, 1664), "5.1");
    EXPECT_EQ(Text(page, 1665), "99.9");
    EXPECT_EQ(Text(page, 1671), "6");
    ASSERT_TRUE(headless::Click(page, 1650));
    EXPECT_EQ(Items(1669), both);
    EXPECT_EQ(Selection(page, 1669), 1);
    // Switching loops works from the values already read and sends nothing.
    EXPECT_TRUE(Pdus().empty());

    // Written while loop 2 is shown: its control kind goes back as the code read.
    ASSERT_TRUE(headless::Click(page, 1651));
    ClearAll();
    Write();
    EXPECT_EQ(Stored(1), LoopRegs(1));
}

TEST_P(ThinCtrlPage, SecondOutputIsWrittenFromItsOwnControls) {
    LoadAll();
    Read();
    ASSERT_TRUE(headless::Pick(page, 1670, 1));
    ASSERT_TRUE(headless::Type(page, 1671, "9"));
    ASSERT_TRUE(headless::Type(page, 1663, "30"));
    ASSERT_TRUE(headless::Type(page, 1664, "12.34"));
    ClearAll();
    Write();
    Regs expected = LoopRegs(0);
    // 12.34 is 123.4 tenths, which rounds to 123.
    expected[4] = 123;  // output lower limit, rounded to tenths
    expected[11] = 30;  // output period
    expected[16] = 1;   // second output type
    expected[17] = 9;   // second output period
    EXPECT_EQ(Stored(0), expected);
    // The pick in the second output's list must not spill into the first output's type, which
    // keeps the 1 that was read.
    EXPECT_EQ(page.m_loop[0].OutMode, 1);
}

TEST_P(ThinCtrlPage, FailedLoopStopsTheReadAndAFailedWriteShowsNoSuccess) {
    LoadAll();
    // The type check is a function 3 request as well, so Loops() of them pass before the fault:
    // with two loops, the check and loop 1's block.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, Loops()});  // the last loop's block
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    // -1 and 0 are the values a record starts with, so nothing of the failed block was taken over.
    EXPECT_EQ(page.m_loop[Loops() - 1].PVin, -1);
    EXPECT_EQ(page.m_loop[Loops() - 1].P2, 0.0f);
    // Loop 1 arrived before the failure and is kept. 60000 also shows that the register is taken
    // as unsigned, since a signed 16-bit value would be negative.
    if (Loops() == 2) { EXPECT_EQ(page.m_loop[0].I2, 60000); }

    sim.ClearFaults();
    Read();
    headless::ClearMessageBoxes();
    // Each loop is written by one function 0x10 request, so letting Loops() - 1 pass makes the
    // last loop fail, after any earlier one has succeeded.
    sim.InjectFault({sim::Fault::kException, 3, 50, 0x10, Loops() - 1});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码3"}));
}

TEST_P(ThinCtrlPage, ValueItsRegisterCannotHoldStopsTheWrite) {
    LoadAll();
    Read();
    // Each row holds a label, the control, the text typed and the message expected. 256 and 65536
    // are the first values past a byte and a word, and 6553.5 is 65535 tenths. The closing lambda
    // reads the page afresh.
    ExpectRefused(page,
                  {{"SecondPeriodAboveByte", 1671, "256", "回路1输出周期2超出范围(0～255)"},
                   {"NegativeLowerLimit", 1664, "-0.5", "回路1输出下限超出范围(0～6553.5)"},
                   {"IntegralAboveWord", 1589, "65536", "回路1积分时间超出范围(0～65535)"},
                   {"SecondPeriodNotANumber", 1671, "x", "请输入一个整数。"}},
                  [this] { Read(); });
    if (Loops() == 1) return;
    headless::ClearMessageBoxes();
    // -1 is the unset value. It is put straight into the record because loop 1 is the one on
    // screen, so the check must go through the records and name loop 2.
    page.m_loop[Loops() - 1].OutMode2 = -1;  // a loop not shown
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{CString::Formatted("请选择回路%d输出类型2", Loops())}));
}

INSTANTIATE_TEST_SUITE_P(Models, ThinCtrlPage, ::testing::ValuesIn(kThinModels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThinCtrlRecords, KeysReachTheCarriedFieldsOnly) {
    VH30CtrlDlg::LoopRec r;
    EXPECT_EQ(r.FindMember("HCmode").pInt, &r.HCmode);
    EXPECT_EQ(r.FindMember("OutMode2").pInt, &r.OutMode2);
    EXPECT_EQ(r.FindMember("T2").pInt, &r.T2);
    EXPECT_EQ(r.FindMember("PVin").pInt, &r.PVin);
    EXPECT_EQ(r.FindMember("Low").pInt, &r.Low);
    EXPECT_EQ(r.FindMember("P").pFloat, &r.P);
    // The second PID set has no key, and a null key is refused in the same way as an unknown one.
    for (const char* other : std::initializer_list<const char*>{"P2", "I2", "D2", "PWMPoint", "PidMode", nullptr}) EXPECT_FALSE(r.FindMember(other));
    VH30CtrlDlg page;
    EXPECT_EQ(page.m_loop[1].HCmode, -1);
    EXPECT_EQ(page.m_loop[1].OutMode2, -1);
    EXPECT_EQ(page.m_loop[1].T2 + page.m_loop[1].I2 + page.m_loop[1].D2, 0);
}

// Runs the page inside its property sheet, so the counts come from the sheet's own handling of the
// type.
class ThinOnSheet : public PageSimTest, public ::testing::WithParamInterface<ThinModel> {};

TEST_P(ThinOnSheet, SheetGivesTheCountsAndThePageReadsThroughIt) {
    const ThinModel& m = GetParam();
    UseModel(m.model);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(m.model), 400));
    for (int n = 0; n < 2; ++n) sim.SetItemRegs(400, n, 401, LoopRegs(n));
    CSetCfgSheet sheet("参数设置", &main, 0);
    ASSERT_TRUE(sheet.Create());
    VH30CtrlDlg& page = sheet.m_VH30CtrlDlg;
    EXPECT_EQ(page.m_nLoopCount, m.loops);
    EXPECT_EQ(page.m_nChannelCount, m.channels);
    EXPECT_EQ(sheet.m_VH30SVsDlg.m_nLoopCount, m.loops);
    const int index = sheet.GetPageIndex(&page);
    // Without this stop, a missing page at -1 would turn the neighbour checks below into
    // comparisons with 0 and 1.
    ASSERT_GE(index, 0);
    EXPECT_EQ(sheet.GetPageIndex(&sheet.m_pidV16AlmDlg), index + 1);
    EXPECT_EQ(sheet.GetPageIndex(&sheet.m_VH30SVsDlg), index + 2);
    ASSERT_TRUE(headless::SelectTab(sheet, index));
    // Drops whatever opening the tab sent, so the count below covers the read alone.
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 2 * m.loops));
    // Loop 1's integral time, index 12 of LoopRegs(0).
    EXPECT_EQ(Text(page, 1589), "300");
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Models, ThinOnSheet, ::testing::ValuesIn(kThinModels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
