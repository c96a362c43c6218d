// The per-loop PID control page against the simulator, for each register
// layout: every loop behind the loop-select register, loop records switched
// without any request, the loop buttons and lists the loop count gives,
// a failure part-way through the loops, the output limits in tenths, and
// the checks that stop a write before it goes out.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "pages/controller/pidv16ctrldlg.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/typearg.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

// Copies the bytes, since reading a float through an integer pointer is undefined in C++. The
// exact bits are needed to split a float into two registers.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// Registers R+1 .. R+15 of loop n: the codes and integers of one loop, P and SV last.
// Loop 0 holds codes no list holds (input channel 200, output type 5) and an output lower
// limit of 65531 tenths.
Regs LoopRegs(int n) {
    // Both values are exact in binary for every loop, so the texts expected later, such as 2.5 and
    // -12.75, are not rounded.
    const float p = 2.5f + static_cast<float>(n);
    const float sv = -12.75f * static_cast<float>(n + 1);
    // Eleven single registers, in the order of the record's integer fields. Most depend on n, so a
    // loop stored under the wrong number is noticed: the integral time is 300 for loop 1 and 307
    // for loop 8.
    Regs r = {static_cast<uint16_t>(n == 0 ? 200 : n), 1, static_cast<uint16_t>(n % 2), static_cast<uint16_t>(n == 0 ? 5 : 1),
              static_cast<uint16_t>(20 + n), static_cast<uint16_t>(n == 0 ? 65531 : 100 * n), static_cast<uint16_t>(1000 - n),
              static_cast<uint16_t>(3 + n), static_cast<uint16_t>(2 + n), static_cast<uint16_t>(300 + n), 65535};
    // The low word goes first. P of loop 1 is 2.5, bits 0x40200000, and becomes the registers
    // 0x0000 and 0x4020. Two floats bring the window to 15 registers.
    for (float f : {p, sv}) {
        r.push_back(static_cast<uint16_t>(Bits(f) & 0xFFFF));
        r.push_back(static_cast<uint16_t>(Bits(f) >> 16));
    }
    return r;
}

// One row per register layout. channels and loops are set on the page as its counts and decide the
// length of its lists, selReg is the loop-select register, and the loop's window starts at the
// register after it.
struct Layout {
    const char* name;
    TypeId model;
    int selReg;
    int channels;
    int loops;
    const char* mismatch;
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class PidLoopPage : public PageSimTest, public ::testing::WithParamInterface<Layout> {
protected:
    // The counts have to be on the page before Show, since the tests expect buttons and lists to
    // follow them without another call. The requests are cleared last so that each test sees only
    // its own.
    void SetUp() override {
        PageSimTest::SetUp();
        const Layout& l = GetParam();
        UseModel(l.model);
        sel = static_cast<uint16_t>(l.selReg);
        // Eight loops whatever the type has: those beyond its count show the page leaves them alone.
        sim.AddSelectBank(sel, 15, 8);
        page.m_nChannelCount = l.channels;
        page.m_nLoopCount = l.loops;
        Show(page);
        ClearRequests();
    }
    int Loops() const { return GetParam().loops; }
    void LoadAll() {
        for (int n = 0; n < 8; ++n) sim.SetItemRegs(sel, n, static_cast<uint16_t>(sel + 1), LoopRegs(n));
    }
    // Fills all loops with a pattern LoopRegs does not produce, so a window that a write skipped
    // can be told from one it sent.
    void ClearAll() {
        for (int n = 0; n < 8; ++n) sim.SetItemRegs(sel, n, static_cast<uint16_t>(sel + 1), Regs(15, 0x5A5A));
    }
    Regs Stored(int n) const { return sim.GetItemRegs(sel, n, static_cast<uint16_t>(sel + 1), 15); }
    // Function 0x10 writing one register, two bytes, with the loop number counted from 0.
    // Selecting loop 2 at register 400 gives 10 01 90 00 01 02 00 01 in hex.
    Pdu SelectPdu(int n) const {
        return {0x10, static_cast<uint8_t>(sel >> 8), static_cast<uint8_t>(sel & 0xFF), 0, 1, 2, 0, static_cast<uint8_t>(n)};
    }
    // The loop number and its 15 registers travel together: 16 registers, 32 bytes, starting at
    // the select register itself. No separate select comes before a write, so the number and the
    // values cannot be parted by a failure between two requests.
    Pdu WritePdu(int n, const Regs& regs) const {
        Pdu p = {0x10, static_cast<uint8_t>(sel >> 8), static_cast<uint8_t>(sel & 0xFF), 0, 16, 32, 0, static_cast<uint8_t>(n)};
        for (uint16_t r : regs) {
            p.push_back(static_cast<uint8_t>(r >> 8));
            p.push_back(static_cast<uint8_t>(r & 0xFF));
        }
        return p;
    }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }
    // n counts from 0, so ShowLoopButton(1) shows loop 2.
    void ShowLoopButton(int n) { ASSERT_TRUE(headless::Click(page, 1650 + n)); }

    uint16_t sel = 0;
    CPidV16CtrlDlg page;
};

TEST_P(PidLoopPage, ReadSelectsEachLoopAndWriteSendsEachLoopWithItsNumber) {
    LoadAll();
    Read();
    std::vector<Pdu> reads = {ModelCheckPdu(0)};
    // Two requests per loop, a select and a read of the window, which makes 17 with the model
    // check for eight loops.
    for (int n = 0; n < Loops(); ++n) {
        reads.push_back(SelectPdu(n));
        reads.push_back(ReadPdu(sel + 1, 15));
    }
    EXPECT_EQ(Pdus(), reads);
    EXPECT_TRUE(Boxes().empty());

    // Every register goes back as it came: codes no list holds, the limits in tenths, floats.
    ClearAll();
    ClearRequests();
    Write();
    std::vector<Pdu> writes = {ModelCheckPdu(0)};
    for (int n = 0; n < Loops(); ++n) writes.push_back(WritePdu(n, LoopRegs(n)));
    EXPECT_EQ(Pdus(), writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    // Loops beyond the page's count must still hold the filler.
    for (int n = 0; n < 8; ++n) EXPECT_EQ(Stored(n), n < Loops() ? LoopRegs(n) : Regs(15, 0x5A5A)) << "loop " << n + 1;
}

TEST_P(PidLoopPage, LoopShownAfterAReadShowsItsRecord) {
    LoadAll();
    Read();
    EXPECT_EQ(Text(page, 1658), "回路1");
    EXPECT_EQ(Selection(page, 1659), -1);  // channel 200: no entry
    // The list has no entry for this code, yet the record keeps it, and the write returns it
    // unchanged.
    EXPECT_EQ(page.m_loop[0].PVin, 200);
    EXPECT_EQ(Selection(page, 1668), 1);
    EXPECT_EQ(Selection(page, 1661), 0);
    EXPECT_EQ(Selection(page, 1662), -1);
    EXPECT_EQ(Text(page, 1663), "20");
    // The register holds tenths, so 65531 is shown as 6553.1. It also has to be taken as unsigned:
    // as a signed word it would be -5 and show as -0.5.
    EXPECT_EQ(Text(page, 1664), "6553.1");
    EXPECT_EQ(Text(page, 1665), "100");
    EXPECT_EQ(Text(page, 1666), "3");
    // The two fixed entries come first in this list, so code 2 is the first channel.
    EXPECT_EQ(Selection(page, 1667), 2);  // "通道1"
    EXPECT_EQ(Text(page, 1589), "300");
    EXPECT_EQ(Text(page, 1590), "65535");
    EXPECT_EQ(Text(page, 1588), "2.5");
    EXPECT_EQ(Text(page, 1587), "-12.75");
    EXPECT_EQ(page.m_loop[0].Low, 65531);
    for (int n = 0; n < Loops(); ++n) EXPECT_EQ(page.m_loop[n].I, 300 + n);
    for (int n = Loops(); n < 8; ++n) EXPECT_EQ(page.m_loop[n].I, 0);  // loops not in use: not read
}

TEST_P(PidLoopPage, LoopButtonsAndListsFollowTheCounts) {
    for (int k = 0; k < 8; ++k) EXPECT_EQ(page.GetDlgItem(1650 + k)->IsWindowVisible() != FALSE, k < Loops()) << "回路" << k + 1;
    const std::vector<CString>& channels = page.GetDlgItem(1659)->m_hWnd->items;
    const std::vector<CString>& inputs = page.GetDlgItem(1667)->m_hWnd->items;
    ASSERT_EQ(channels.size(), static_cast<size_t>(GetParam().channels));
    EXPECT_EQ(channels.front(), "通道1");
    EXPECT_EQ(channels.back(), CString::Formatted("通道%d", GetParam().channels));
    // Two fixed entries, then the channels, then the loops: 2 + 24 + 8 = 34 for XF00 and 2 + 4 + 2
    // = 8 for VE30. The first loop therefore sits at index 2 + channels, after the last channel.
    ASSERT_EQ(inputs.size(), static_cast<size_t>(2 + GetParam().channels + Loops()));
    EXPECT_EQ(inputs[0], "固定值");
    EXPECT_EQ(inputs[1], "设定曲线");
    EXPECT_EQ(inputs[2], "通道1");
    EXPECT_EQ(inputs[static_cast<size_t>(2 + GetParam().channels)], "回路1");
    EXPECT_EQ(inputs.back(), CString::Formatted("回路%d", Loops()));
    EXPECT_EQ(page.m_nSelReg, GetParam().selReg);
    // The handler of a loop not in use does nothing, should it run anyway.
    if (Loops() < 8) {
        // The hidden button refuses the click, so the handler is called directly to show that it
        // checks the loop count itself.
        EXPECT_FALSE(headless::Click(page, 1657));
        page.OnLoop8();
        EXPECT_EQ(page.m_nCurLoop, 0);
        EXPECT_EQ(Text(page, 1658), "回路1");
    }
}

TEST_P(PidLoopPage, SwitchingLoopsKeepsTheEditsAndSendsNothing) {
    LoadAll();
    Read();
    ClearRequests();
    // Two decimals on purpose: leaving the loop stores 123 tenths, and coming back shows 12.3, so
    // the text is rebuilt from the record and not remembered.
    ASSERT_TRUE(headless::Type(page, 1664, "12.34"));
    ASSERT_TRUE(headless::Type(page, 1587, "80.5"));
    ASSERT_TRUE(headless::Pick(page, 1659, 3));
    // Loop 2 exists in every layout of this suite, so no row has to be skipped.
    ShowLoopButton(1);
    EXPECT_EQ(Text(page, 1658), "回路2");
    EXPECT_EQ(page.m_nCurLoop, 1);
    // Loop 2 was loaded with 20 + 1, so the control now shows the new loop's record and not the
    // old text.
    EXPECT_EQ(Text(page, 1663), "21");
    EXPECT_EQ(page.m_loop[0].Low, 123);
    EXPECT_FLOAT_EQ(page.m_loop[0].SV, 80.5f);
    EXPECT_EQ(page.m_loop[0].PVin, 3);

    ShowLoopButton(0);
    EXPECT_EQ(Text(page, 1658), "回路1");
    EXPECT_EQ(Text(page, 1664), "12.3");
    EXPECT_EQ(Text(page, 1587), "80.5");
    EXPECT_EQ(Selection(page, 1659), 3);
    EXPECT_TRUE(Pdus().empty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(PidLoopPage, FailureAtALaterLoopStopsWithTheLoopsBeforeItDone) {
    // Index of the loop that fails, from 0: 2 with eight loops, 1 with two.
    const int fail = std::min(3, Loops()) - 1;  // loop 3, or the last one
    // At least one loop has to come before the failing one, because its record is checked at index
    // fail - 1.
    ASSERT_GT(fail, 0);
    LoadAll();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1 + fail});  // that loop's window, after the model check
    Read();
    // The model check, two requests per finished loop, then the select and the failing read: 7
    // when the third loop fails.
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 2 * fail + 2));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(page.m_loop[fail - 1].I, 300 + fail - 1);
    // The failing loop and those after it still have the zero they started with, so no part of the
    // spoiled reply reached a record.
    for (int n = fail; n < 8; ++n) EXPECT_EQ(page.m_loop[n].I, 0) << "loop " << n + 1;
    EXPECT_EQ(Text(page, 1589), "300");  // the loop shown
    EXPECT_TRUE(page.GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());

    Read();  // all loops, then a write failing at the same loop
    ClearAll();
    ClearRequests();
    headless::ClearMessageBoxes();
    // A loop is written with a single function 0x10 request, so letting fail of them pass puts the
    // exception on the loop with that index.
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, fail});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    // The model check, the loops that were written and the refused one: 4 when the third loop
    // fails.
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + fail + 1));
    for (int n = 0; n < fail; ++n) EXPECT_EQ(Stored(n), LoopRegs(n)) << "loop " << n + 1;
    // The refused loop keeps its filler, while the loops written before it stay changed. A failed
    // write is not rolled back.
    EXPECT_EQ(Stored(fail), Regs(15, 0x5A5A));
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());
}

TEST_P(PidLoopPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    LoadAll();
    // XF00 is answered by XF00C and the others by XF00, so the answering model is a different one
    // in every row.
    sim.SetModel(IndexOf(GetParam().model == TypeId::XF00 ? TypeId::XF00C : TypeId::XF00));
    Read();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{GetParam().mismatch, GetParam().mismatch}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ModelCheckPdu(0)}));
    // Still unset, so the failed check stopped the read before any record was touched.
    EXPECT_EQ(page.m_loop[0].PVin, -1);
}

TEST_P(PidLoopPage, NewPageRefusesToWriteLoopsNeverChosen) {
    Write();
    // All five lists start unset. The input channel of loop 1 is the first one checked, so it is
    // the one named.
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择回路1输入通道"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
}

// What the operator enters on the loop shown that cannot go out: the write stops before any loop.
struct Refusal {
    const char* name;
    int ctrl;
    const char* text;
    const char* message;
};

// The limits follow from the registers: 6553.5 is 65535 tenths, the largest a word holds, and
// 6553.6 would be 65536. The last two texts fail as numbers before any range is looked at, so
// their messages name no loop.
const Refusal kRefusals[] = {
    {"NegativeLowerLimit", 1664, "-0.5", "回路1输出下限超出范围(0～6553.5)"},
    {"UpperLimitAboveWord", 1665, "6553.6", "回路1输出上限超出范围(0～6553.5)"},
    {"HugeUpperLimit", 1665, "1e30", "回路1输出上限超出范围(0～6553.5)"},
    {"PeriodAboveByte", 1663, "256", "回路1输出周期超出范围(0～255)"},
    {"SuppressionNegative", 1666, "-1", "回路1抑制系数超出范围(0～255)"},
    {"IntegralAboveWord", 1589, "65536", "回路1积分时间超出范围(0～65535)"},
    {"DerivativeNegative", 1590, "-3", "回路1微分时间超出范围(0～65535)"},
    {"SetValueNotANumber", 1587, "1.2.3", "请输入一个数字。"},
    {"PeriodNotANumber", 1663, "x", "请输入一个整数。"},
};

TEST_P(PidLoopPage, ValueItsRegisterCannotHoldStopsTheWrite) {
    LoadAll();
    Read();
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(headless::Type(page, r.ctrl, r.text));
        ClearRequests();
        headless::ClearMessageBoxes();
        // The filler goes in after the read and before the write, so a loop that was sent in spite
        // of the refusal would show in Stored(0).
        ClearAll();
        Write();
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, r.message);
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        EXPECT_EQ(Stored(0), Regs(15, 0x5A5A));
        // Puts the registers and the page back for the next case. Without this the refused text
        // would stay in its control and could be reported in place of the next one.
        LoadAll();
        Read();  // the loop shown as the instrument holds it again
    }
}

// A refusal in a loop that is not shown names that loop.
TEST_P(PidLoopPage, RefusalInALoopNotShownNamesTheLoop) {
    LoadAll();
    Read();
    ClearRequests();
    // Set in the record directly, because the controls hold loop 1. 70000 tenths is above the
    // 65535 a register can hold.
    page.m_loop[1].Range = 70000;
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"回路2输出上限超出范围(0～6553.5)"}));
    // Loop 1 is valid and comes first, yet it is not sent: all loops are checked before any write
    // goes out.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
}

TEST_P(PidLoopPage, TextThatIsNotANumberKeepsTheLoopShown) {
    LoadAll();
    Read();
    ClearRequests();
    // Switching loops first stores the controls into the current record. When that fails the
    // switch is given up, and the text stays for the operator to correct.
    ASSERT_TRUE(headless::Type(page, 1588, "abc"));
    ShowLoopButton(1);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(page.m_nCurLoop, 0);
    EXPECT_EQ(Text(page, 1658), "回路1");
    EXPECT_EQ(Text(page, 1588), "abc");
    EXPECT_TRUE(Pdus().empty());
}

// XF00 and XF00C share one layout and differ in the model check and its message. VE30 adds another
// select register and smaller counts.
INSTANTIATE_TEST_SUITE_P(Models, PidLoopPage,
                         ::testing::Values(Layout{"XF00", TypeId::XF00, 77, 24, 8, "该仪表不是XF00调节器"},
                                           Layout{"XF00C", TypeId::XF00C, 77, 24, 8, "该仪表不是XF00C触摸式调节器"},
                                           Layout{"VE30", TypeId::VE30, 400, 4, 2, "该仪表不是VE30超薄调节仪"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- records without a window -----------------------------------------------------------------

TEST(PidLoopRecords, StartWithNothingChosenAndZero) {
    // The page has no window here, so these are the values its constructor leaves. -1 means
    // nothing chosen, which is what makes a write of a new page stop.
    CPidV16CtrlDlg page;
    for (const CPidV16CtrlDlg::Loop& r : page.m_loop) {
        EXPECT_EQ(r.PVin, -1);
        EXPECT_EQ(r.Pgain, -1);
        EXPECT_EQ(r.FuncMode, -1);
        EXPECT_EQ(r.OutMode, -1);
        EXPECT_EQ(r.SvType, -1);
        EXPECT_EQ(r.T + r.Low + r.Range + r.SF + r.I + r.D, 0);
        EXPECT_EQ(r.SV, 0.0f);
        EXPECT_EQ(r.P, 0.0f);
    }
    EXPECT_EQ(page.m_nCurLoop, 0);
    EXPECT_EQ(page.m_shownRecord.HeadingText(), "回路1");
    EXPECT_EQ(page.m_nSelReg, 0);
    EXPECT_EQ(page.m_nLoopCount, 0);
    EXPECT_EQ(page.m_nChannelCount, 0);
}

// The output limits of the loop shown, in units on the page and tenths in its record.
class PidLoopLimits : public PageSimTest {
protected:
    // No select bank is set up, because these tests only move values between the controls and the
    // record and send no read or write.
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::XF00);
        page.m_nLoopCount = 8;
        Show(page);
    }
    CPidV16CtrlDlg page;
};

TEST_F(PidLoopLimits, EveryTenthsValueSurvivesShowingAndStoring) {
    // Uses a loop other than the first, so the values have to go through the record of the loop
    // shown.
    ASSERT_TRUE(headless::Click(page, 1653));  // loop 4
    // Runs through every value a register can hold. The second limit counts down while the first
    // counts up, so each covers the full range in one pass with different values in the two
    // controls.
    for (int v = 0; v <= 65535; ++v) {
        page.m_loop[3].Low = v;
        page.m_loop[3].Range = 65535 - v;
        // FALSE writes the record to the controls and TRUE reads them back. The text with one
        // decimal has to give the same integer again: 65531 becomes 6553.1, and cutting off
        // 65530.99 after the multiplication would lose a tenth.
        ASSERT_TRUE(page.UpdateData(FALSE));
        ASSERT_TRUE(page.UpdateData(TRUE));
        ASSERT_EQ(page.m_loop[3].Low, v);
        ASSERT_EQ(page.m_loop[3].Range, 65535 - v);
    }
}

TEST_F(PidLoopLimits, LimitsEnteredRoundToTheNearestTenth) {
    // 12.34 is 123.4 tenths and becomes 123, while 0.05 is half a tenth and goes up to 1. A
    // negative entry stays negative and 1e30 stops at INT_MAX instead of overflowing, so both are
    // still out of range when the write checks them.
    const struct {
        const char* shown;
        int tenths;
    } cases[] = {{"12.34", 123}, {"4.6", 46}, {"0.05", 1}, {"0.04", 0}, {"6553.5", 65535}, {"-0.5", -5}, {"1e30", INT_MAX}};
    for (const auto& c : cases) {
        ASSERT_TRUE(headless::Type(page, 1664, c.shown));
        ASSERT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(page.m_loop[0].Low, c.tenths) << c.shown;
    }
}

TEST(PidLoopRecords, ConfigurationFileKeysReachTheirFields) {
    CPidV16CtrlDlg::LoopRec r;
    const char* ints[] = {"PVin", "Pgain", "FuncMode", "OutMode", "T", "Low", "Range", "SF", "SvType", "I", "D"};
    // Same order as the keys above, since the two arrays are paired by index.
    int* fields[] = {&r.PVin, &r.Pgain, &r.FuncMode, &r.OutMode, &r.T, &r.Low, &r.Range, &r.SF, &r.SvType, &r.I, &r.D};
    for (size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(r.FindMember(ints[i]).pInt, fields[i]) << ints[i];
        // Only the pointer of the field's own type is set, so a caller can tell from it whether
        // the key names an integer or a float.
        EXPECT_EQ(r.FindMember(ints[i]).pFloat, nullptr);
    }
    EXPECT_EQ(r.FindMember("SV").pFloat, &r.SV);
    EXPECT_EQ(r.FindMember("P").pFloat, &r.P);
    // Keys have to match exactly, including their case: P is a field and p is not.
    EXPECT_FALSE(r.FindMember("SV_point"));
    EXPECT_FALSE(r.FindMember("p"));
    EXPECT_FALSE(r.FindMember(nullptr));
}

// ---- on the configuration sheet ---------------------------------------------------------------

class PidLoopOnSheet : public PageSimTest, public ::testing::WithParamInterface<TypeId> {};

TEST_P(PidLoopOnSheet, SheetGivesTheCountsAndThePageReadsThroughIt) {
    const TypeId model = GetParam();
    UseModel(model);
    // Both models of this suite have their loop select at register 77, so the loop windows start
    // at 78.
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(model), 77));
    for (int n = 0; n < 8; ++n) sim.SetItemRegs(77, n, 78, LoopRegs(n));
    CSetCfgSheet sheet("XF00调节器", &main, 0);
    ASSERT_TRUE(sheet.Create());
    CPidV16CtrlDlg& page = sheet.m_pidV16CtrlDlg;
    const int index = sheet.GetPageIndex(&page);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(headless::SelectTab(sheet, index));
    // The test sets neither count on this page, so both values come from the sheet.
    EXPECT_EQ(page.m_nLoopCount, 8);
    EXPECT_EQ(page.m_nChannelCount, 24);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(page.GetDlgItem(1650 + k)->IsWindowVisible());
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1087));
    // One model check, then a select and a read for each of the eight loops.
    EXPECT_EQ(Pdus().size(), 17u);
    ASSERT_TRUE(headless::Click(page, 1657));
    EXPECT_EQ(Text(page, 1658), "回路8");
    EXPECT_EQ(Text(page, 1589), "307");
    // Loop 8 was loaded with code 2 + 7 = 9. After the two fixed entries, index 9 is the eighth
    // channel.
    EXPECT_EQ(Selection(page, 1667), 9);  // "通道8"
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(EightLoops, PidLoopOnSheet, ::testing::Values(TypeId::XF00, TypeId::XF00C));

}  // namespace
