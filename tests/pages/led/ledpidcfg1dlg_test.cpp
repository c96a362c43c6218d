// The menu pages of the RD00 and RD01 regulators against the simulator, one
// table row per page and instrument version: the requests of a read and of a
// write, values through each encoding, the model mismatch, a link failure in
// the middle, and the checks that stop a write before anything goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "pages/led/ledpid1cfg1dlg.h"
#include "pages/led/ledpid1cfg2dlg.h"
#include "pages/led/ledpidcfg1dlg.h"
#include "pages/led/ledpidcfg2dlg.h"
#include "platform/headless.h"
#include "tests/support/blockpagechecks.h"
#include "tests/support/blockpagetest.h"

namespace {

using Pdu = std::vector<uint8_t>;

// All four pages sit in one object so that a table row can pick its page with a function from
// Pages& to the common base CRegPage&. Each case then exercises one page through the same base
// interface.
struct Pages {
    CLedPid1Cfg1Dlg rd00a;
    CLedPid1Cfg2Dlg rd00b;
    CLedPidCfg1Dlg rd01a;
    CLedPidCfg2Dlg rd01b;
};

using pagetest::Refusal;
using pagetest::Spot;

// One row of kCases. The rows are built during static initialisation, before any page exists, so a
// row cannot hold a page itself and names it through a function instead.
struct PageCase {
    const char* name;
    TypeId model;
    const char* version;
    CRegPage& (*page)(Pages&);
    std::vector<std::pair<int, int>> blocks;  // start, count, in request order
    // Such registers belong to no field but lie inside a block that is sent as a whole. In the
    // RD00 first menu the fields stop at 53 (SF) and go on at 58 (T2) and 60 (auto), so 54 to 57
    // and 59 must travel with them.
    std::vector<int> zeros;                   // registers of the blocks always written as 0
    const char* mismatch;
    // A spot gives the key, the first register, the words read, the member's value, the control,
    // its text, the selected list entry and the words written back. A null text marks a list,
    // where entry -1 means nothing is selected although the member keeps its value. The last
    // column is empty when the write returns the words just read. It is filled when they change:
    // T1 reads 0x1214 as 20 from the low byte and writes 0x0014.
    std::vector<Spot> spots;
    // Control, typed text and expected message. The limits come from the width of the register:
    // 256 is one too many for a byte, 65536 for a whole register, and 2.56 for hundredths kept in
    // a byte.
    std::vector<Refusal> refusals;
    const char* firstUnchosenList;  // message of a write before any read
    // The two edits are told apart because the message depends on the bound type: text that is no
    // number asks for a number at a float and for an integer at an int.
    int floatEdit;                  // an edit bound to a float
    int intEdit;                    // an edit bound to an int
};

// A float as its two registers, low-order word first.
std::vector<uint16_t> F(float f) { return pagetest::FloatRegs(f); }

CRegPage& Rd00First(Pages& p) { return p.rd00a; }
CRegPage& Rd00Second(Pages& p) { return p.rd00b; }
CRegPage& Rd01First(Pages& p) { return p.rd01a; }
CRegPage& Rd01Second(Pages& p) { return p.rd01b; }

// ---- the tables ------------------------------------------------------------------------------

const std::vector<Spot> kRd00FirstSpots = {
    {"loc", 30, {0xFFFF}, 65535, 1098, "65535", 0, {}},
    {"almvalue4", 37, F(-12.75f), -12.75, 1097, "-12.75", 0, {}},
    {"almlba", 39, {0x0102}, 258, 1103, "258", 0, {}},
    {"P1", 48, F(3.14159274f), 3.14159274f, 1104, "3.14159", 0, {}},  // more digits than shown: kept
    {"I1", 50, {0xFFFE}, 65534, 1105, "65534", 0, {}},
    {"D1", 51, {0x0100}, 256, 1106, "256", 0, {}},
    {"T1", 52, {0x1214}, 20, 1134, "20", 0, {0x0014}},
    {"SF", 53, {0x007D}, 1.25, 1309, "1.25", 0, {}},
    {"T2", 58, {0x00FF}, 255, 1135, "255", 0, {}},
    {"auto", 60, {0x0001}, 1, 1108, nullptr, 1, {}},
};

// Both versions of the RD00 second menu share this table, so it must stay within the registers
// that both exchange. Its last spot, range2, takes 146 and 147; a spot for 148 or 149 would fail
// in the "V4.00" row.
const std::vector<Spot> kRd00SecondSpots = {
    {"SV", 2, F(250.5f), 250.5, 1124, "250.5", 0, {}},
    {"signal1", 70, {35}, 35, 1079, nullptr, 35, {}},
    {"almtype3", 74, {9}, 9, 1094, nullptr, 9, {}},     // "正转输出"
    {"almtype1", 72, {9}, 9, 1090, nullptr, -1, {}},    // beyond its nine entries: kept
    {"addr", 78, {0x012C}, 44, 1106, "44", 0, {0x002C}},  // the low byte only
    {"prttime", 81, {0x012C}, 300, 1107, "300", 0, {}},
    {"hcmode", 84, {1}, 1, 1147, nullptr, 1, {}},
    {"outmode", 85, {3}, 3, 1140, nullptr, 3, {}},
    {"pgain", 88, {2}, 2, 1726, nullptr, 2, {}},
    {"manoh", 92, F(0.5f), 0.5, 1145, "0.5", 0, {}},
    {"potype", 94, {2}, 2, 1137, nullptr, 2, {}},
    {"out2k", 113, F(1.0009766f), 1.0009766f, 1121, "1.00098", 0, {}},
    {"gzhigh1", 125, F(100.0f), 100.0, 1103, "100", 0, {}},
    {"low1", 127, F(-199.9f), -199.9f, 1081, "-199.9", 0, {}},
    {"filter2", 135, {0x0010}, 16, 1113, "16", 0, {}},
    {"range2", 146, F(1e6f), 1e6, 1129, "1e+06", 0, {}},
};

// The rows copy the spot tables, which must therefore be defined above this one to be filled in
// time. A block {70, 29} covers registers 70 to 98 and the next starts at 99. Block limits must
// not cut a two-register float in half: gzhigh1 of RD00 ends at 126, and low1 opens the next block
// at 127. The V4 and V5 rows of the second menu differ in their last block, which ends at 147 or
// at 149.
const std::vector<PageCase> kCases = {
    {"Rd00FirstMenu", TypeId::RD00, "V5.00", Rd00First, {{30, 31}}, {54, 55, 56, 57, 59}, "该仪表不是RD00调节器",
     kRd00FirstSpots,
     {{1098, "65536", "LoC超出范围(0～65535)"},
      {1105, "-1", "积分时间超出范围(0～65535)"},
      {1134, "256", "输出周期超出范围(0～255)"},
      {1309, "2.56", "抑制系数超出范围(0.00～2.55)"},
      {1309, "-0.01", "抑制系数超出范围(0.00～2.55)"}},
     "请选择自整定", 1092, 1135},
    {"Rd00FirstMenuV4", TypeId::RD00, "V4.00", Rd00First, {{30, 31}}, {54, 55, 56, 57, 59}, "该仪表不是RD00调节器",
     kRd00FirstSpots, {{1106, "70000", "微分时间超出范围(0～65535)"}}, "请选择自整定", 1104, 1098},
    {"Rd00SecondMenuV4", TypeId::RD00, "V4.00", Rd00Second, {{2, 2}, {70, 29}, {99, 28}, {127, 21}}, {},
     "该仪表不是RD00调节器", kRd00SecondSpots,
     {{1106, "300", "设备号超出范围(0～255)"},
      {1113, "256", "外给定/阀位反馈滤波系数超出范围(0～255)"},
      {1107, "65536", "定时打印超出范围(0～65535)"}},
     "请选择测量信号信号类型", 1124, 1104},
    {"Rd00SecondMenuV5", TypeId::RD00, "V5.00", Rd00Second, {{2, 2}, {70, 29}, {99, 28}, {127, 23}}, {},
     "该仪表不是RD00调节器", kRd00SecondSpots,
     {{1143, "256", "阀位行程时间超出范围(0～255)"}, {1104, "-1", "测量信号滤波系数超出范围(0～255)"}},
     "请选择测量信号信号类型", 1097, 1106},
    {"Rd01FirstMenu", TypeId::RD01, "V4.00", Rd01First, {{30, 27}}, {}, "该仪表不是RD01调节器",
     {{"loc", 30, {0x8000}, 32768, 1098, "32768", 0, {}},
      {"almband3", 44, F(0.25f), 0.25, 1101, "0.25", 0, {}},
      {"P", 48, F(12.5f), 12.5, 1104, "12.5", 0, {}},
      {"I", 50, {0x04B0}, 1200, 1105, "1200", 0, {}},
      {"D", 51, {0xFFFF}, 65535, 1106, "65535", 0, {}},
      {"T0", 52, {0x0305}, 5, 1107, "5", 0, {0x0005}},
      {"T1", 53, {0x00FF}, 255, 1134, "255", 0, {}},
      {"auto", 54, {0x0002}, 2, 1108, nullptr, -1, {}},  // no entry: kept
      {"SF", 55, F(0.53f), 0.53f, 1309, "0.53", 0, {}}},  // a float in two registers here
     {{1107, "256", "PID运算周期超出范围(0～255)"},
      {1103, "-5", "控制环断线报警超出范围(0～65535)"},
      {1105, "65536", "积分时间 I超出范围(0～65535)"}},
     "请选择自整定", 1309, 1134},
    {"Rd01SecondMenu", TypeId::RD01, "V4.00", Rd01Second, {{2, 2}, {57, 28}, {85, 28}, {113, 21}}, {},
     "该仪表不是RD01调节器",
     {{"SV", 2, F(-5.0f), -5.0, 1124, "-5", 0, {}},
      {"point1", 58, {3}, 3, 1080, nullptr, 3, {}},
      {"almtype4", 62, {9}, 9, 1096, nullptr, 9, {}},  // "反转输出"
      {"addr", 65, {0x012C}, 44, 1106, "44", 0, {0x002C}},
      {"baud", 66, {4}, 4, 1099, nullptr, 4, {}},
      {"unit", 69, {45}, 45, 1109, nullptr, 45, {}},
      {"outmode", 71, {3}, 3, 1140, nullptr, -1, {}},  // RD01 has no phase-shift output: kept
      {"pidtype", 73, {1}, 1, 1142, nullptr, 1, {}},
      {"vtype", 75, {1}, 1, 1138, nullptr, 1, {}},
      {"faalltime", 76, {0x00C8}, 200, 1143, "200", 0, {}},
      {"outrange", 83, F(95.5f), 95.5, 1093, "95.5", 0, {}},
      {"out2b", 93, F(-0.125f), -0.125, 1120, "-0.125", 0, {}},
      {"out1b", 97, F(0.375f), 0.375, 1088, "0.375", 0, {}},
      {"gzhigh1", 111, F(3.3333333f), 3.3333333f, 1103, "3.33333", 0, {}},
      {"cutoff1", 117, F(1.5f), 1.5, 1108, "1.5", 0, {}},
      {"signal2", 119, {27}, 27, 1110, nullptr, 27, {}},
      {"range2", 132, F(400.0f), 400.0, 1129, "400", 0, {}}},
     {{1106, "256", "设备号超出范围(0～255)"}, {1121, "x", "请输入一个数字。"}},
     "请选择测量信号信号类型", 1127, 1143},
};

// googletest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of PageCase. It puts the row's name into failure messages in place of a dump of its bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// ---- fixture ---------------------------------------------------------------------------------

class RegulatorMenuPage : public BlockPageTable<PageCase, Pages> {};

TEST_P(RegulatorMenuPage, ReadAndWriteCarryEveryRegisterInBlockOrder) {
    ExpectPatternRoundTrip();
}

TEST_P(RegulatorMenuPage, ReadShowsEachEncodingAndWriteSendsItBack) { ExpectSpotsReadAndWrittenBack(GetParam().spots); }

TEST_P(RegulatorMenuPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    // The wrong instrument is the other regulator, so each page is tried against the type closest
    // to its own. IndexOf turns the TypeId into the index the simulator takes.
    ExpectMismatchOnly(IndexOf(GetParam().model == TypeId::RD00 ? TypeId::RD01 : TypeId::RD00), GetParam().mismatch);
}

// A read and a write failing after the first block: nothing new shown, no success; the first
// block stays written.
TEST_P(RegulatorMenuPage, FailureInTheMiddleShowsNothingNewAndReportsNoSuccess) {
    const PageCase& c = GetParam();
    // A page with a single block, such as {30, 31}, has no earlier block that could stay written,
    // so the look at the first block's registers depends on the helper's result.
    if (ExpectFailurePartWay(c.spots.front(), sim::Fault::kBadCrc, 0, "CRC校验错") > 0) {
        // The two words are compared as a pair because one of them may rightly be 0: -5.0 is
        // stored as {0x0000, 0xC0A0}. Only a pair of zeros would mean that nothing arrived.
        EXPECT_NE(sim.GetRegs(static_cast<uint16_t>(c.blocks[0].first), 2), (std::vector<uint16_t>{0, 0}));
    }
}

TEST_P(RegulatorMenuPage, ValueItsRegisterCannotHoldStopsTheWrite) { ExpectRefusalsStopTheWrite(GetParam().refusals); }

TEST_P(RegulatorMenuPage, ListWithNothingChosenStopsTheWrite) {
    ExpectUnchosenListStopsTheWrite(GetParam().firstUnchosenList);
}

// The order of a write is fixed here: model check first, then the conversion of the edits, and
// register blocks only when every text has been converted.
TEST_P(RegulatorMenuPage, TextThatIsNotANumberEndsTheWrite) {
    const PageCase& c = GetParam();
    struct Bad {
        int ctrl;
        const char* text;
        const char* message;
    };
    // Both texts start with a valid number. A conversion that stops at the first odd character
    // would take them as 1.2 and 12, so the whole text has to be checked.
    for (const Bad& bad : {Bad{c.floatEdit, "1.2.3", "请输入一个数字。"}, Bad{c.intEdit, "12a", "请输入一个整数。"}}) {
        SCOPED_TRACE(bad.text);
        // The read has to come before the write, since a write on a page that was never read is
        // stopped by a list with nothing chosen and would show that message instead.
        FillPattern();
        Read();
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page(), bad.ctrl, bad.text));
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{bad.message}));
        // The model check is the one request sent, so the bad text was found after the check and
        // before the first block.
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu()}));

        // With an instrument of another type the model check comes first and speaks alone.
        sim.SetModel(IndexOf(c.model == TypeId::RD00 ? TypeId::RD01 : TypeId::RD00));
        ClearRequests();
        headless::ClearMessageBoxes();
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{c.mismatch}));
        // The next pass begins with a read, which would end in the mismatch message if the other
        // model stayed set. The text "1" is valid for a float and for an int, so it clears either
        // bad entry.
        sim.SetModel(IndexOf(c.model));
        ASSERT_TRUE(headless::Type(page(), bad.ctrl, "1"));
    }
}

// The template and the description were written apart.
TEST_P(RegulatorMenuPage, TemplateHoldsEveryDescribedControlWithoutOverlaps) { ExpectTemplateHoldsPlan(page()); }

// The result becomes part of the test's name. googletest wants these names to be unique and made
// of letters, digits and underscores, which limits what PageCase::name may hold.
std::string CaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Regulators, RegulatorMenuPage, ::testing::ValuesIn(kCases), CaseName);

// ---- behaviour of single pages -----------------------------------------------------------------

class Rd00FirstMenu : public PageSimTest {
protected:
    // Brings the page to a state in which a write can succeed: the right model, values in every
    // register of the block, and one read (button 1087) so that the lists have a selection. The
    // requests of that read are dropped, so a test sees just its own.
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::RD00);
        main.m_strVersion = "V4.00";
        Show(pages.rd00a);
        // The loop covers the page's block, 30 to 60. It stays clear of register 29, which holds
        // the byte the model check looks at.
        for (int r = 30; r < 61; ++r) sim.SetReg(static_cast<uint16_t>(r), 1);
        ASSERT_TRUE(headless::Click(pages.rd00a, 1087));
        ClearRequests();
    }
    Pages pages;
};

// The suppression factor travels as hundredths in one byte, rounded to nearest.
TEST_F(Rd00FirstMenu, SuppressionFactorGoesOutAsRoundedHundredths) {
    // 0.53 and 1.05 have no exact float and are stored slightly too low, so cutting off 52.999997
    // would send 52 instead of 53. The values 0.004 and 0.006 lie on either side of half a
    // hundredth and become 0 and 1. 2.55 gives 255, the most a byte can hold.
    const struct {
        const char* typed;
        uint16_t sent;
    } cases[] = {{"0.5", 50}, {"0.53", 53}, {"1.05", 105}, {"1.25", 125}, {"2.55", 255}, {"0.004", 0}, {"0.006", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(pages.rd00a, 1309, c.typed));
        ASSERT_TRUE(headless::Click(pages.rd00a, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        EXPECT_EQ(sim.GetReg(53), c.sent);
    }
}

TEST_F(Rd00FirstMenu, ModelCheckTakesTheLowByteOfRegister29) {
    // The low byte 0x2E is the RD00's; the 0x37 above it must not matter.
    sim.SetReg(29, 0x372E);
    ASSERT_TRUE(headless::Click(pages.rd00a, 1087));
    EXPECT_TRUE(Boxes().empty());
    // Now 0x2E stands in the high byte, and the low byte 0x28 is one of the RD01's. A check that
    // looked at the wrong half would accept this value and refuse the one before.
    sim.SetReg(29, 0x2E28);
    ASSERT_TRUE(headless::Click(pages.rd00a, 1087));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"该仪表不是RD00调节器"}));
    // The first click sends the check and then the block. The second ends after its check, without
    // a read of registers 30 to 60.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(), ReadPdu(30, 31), ModelCheckPdu()}));
}

class Rd01FirstMenu : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::RD01);
        Show(pages.rd01a);
    }
    Pages pages;
};

TEST_F(Rd01FirstMenu, EitherIdByteIsThisRegulator) {
    // The third value repeats 0x29 with a filled high byte, which has to be ignored here as well.
    for (uint16_t id : {0x0028, 0x0029, 0xFF29}) {
        sim.SetReg(29, id);
        ClearRequests();
        ASSERT_TRUE(headless::Click(pages.rd01a, 1087));
        // Two requests mean that the check passed and the page's one block was read; a refused
        // instrument would leave the check alone.
        EXPECT_EQ(Pdus().size(), 2u) << id;
    }
    // 0x2E belongs to the RD00, so the same page now has to refuse.
    sim.SetReg(29, 0x002E);
    ASSERT_TRUE(headless::Click(pages.rd01a, 1087));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"该仪表不是RD01调节器"}));
}

// The RD00 second menu: the control hysteresis in registers 148-149 exists on "V5.00" only.
class Rd00Hysteresis : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::RD00);
        // The value 1 is a valid entry for the page's lists, so a write after the read is not
        // stopped. Register 29 is left out because a 1 there would replace the model byte and turn
        // each exchange into a mismatch.
        for (int r = 2; r < 150; ++r)
            if (r != 29) sim.SetReg(static_cast<uint16_t>(r), 1);
        // This must follow the loop, which fills 148 and 149 as well and would overwrite the
        // float.
        sim.SetFloat(148, 7.5f);
    }
    void Open(const char* version) {
        main.m_strVersion = version;
        Show(pages.rd00b);
        ClearRequests();
    }
    Pages pages;
};

TEST_F(Rd00Hysteresis, OnlyV500ReadsAndWritesIt) {
    Open("V5.00");
    ASSERT_TRUE(headless::Click(pages.rd00b, 1087));
    EXPECT_EQ(pages.rd00b.m_mandband, 7.5f);
    EXPECT_EQ(Text(pages.rd00b, 1097), "7.5");
    ASSERT_TRUE(headless::Type(pages.rd00b, 1097, "2.25"));
    ASSERT_TRUE(headless::Click(pages.rd00b, 1022));
    EXPECT_EQ(sim.GetFloat(148), 2.25f);
    const std::vector<Pdu> sent = Pdus();
    // Five requests for the read and five for the write: a model check and four blocks each time.
    // Index 4 is therefore the last block read and index 9 the last block written.
    ASSERT_EQ(sent.size(), 10u);
    EXPECT_EQ(sent[4], ReadPdu(127, 23));
    // A write request has six bytes before its data: function code, two for the start, two for the
    // count, and the byte count at index 5. The 23 registers from 127 to 149 make 46 data bytes.
    EXPECT_EQ(sent[9].size(), 6u + 46u);
    EXPECT_EQ(sent[9][5], 46);
}

TEST_F(Rd00Hysteresis, OtherVersionsKeepTheBoxButNeverExchangeIt) {
    // Only the exact text "V5.00" counts. A higher version, a small v and an empty version are all
    // treated like "V4.00".
    for (const char* version : {"V4.00", "V6.00", "v5.00", ""}) {
        SCOPED_TRACE(version);
        main.m_strVersion = version;
        // The window is created on the first pass only; later passes change the version under the
        // open page.
        if (!pages.rd00b.m_hWnd) Show(pages.rd00b);
        // 1.5 differs from the 7.5 in the simulator and from the 3 typed later, so each check
        // below shows which source a value came from.
        pages.rd00b.m_mandband = 1.5f;
        pages.rd00b.UpdateData(FALSE);
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Click(pages.rd00b, 1087));
        EXPECT_EQ(Pdus().back(), ReadPdu(127, 21));
        EXPECT_EQ(pages.rd00b.m_mandband, 1.5f);
        EXPECT_EQ(Text(pages.rd00b, 1097), "1.5");
        // The key must stay known in these versions too, because the configuration file reaches
        // the member by name even when the instrument does not exchange it.
        ASSERT_TRUE(pages.rd00b.FindMember("mandband"));
        EXPECT_EQ(pages.rd00b.FindMember("mandband").pFloat, &pages.rd00b.m_mandband);

        ASSERT_TRUE(headless::Type(pages.rd00b, 1097, "3"));
        ClearRequests();
        ASSERT_TRUE(headless::Click(pages.rd00b, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        EXPECT_EQ(pages.rd00b.m_mandband, 3.0f);  // taken from the box, as a file would keep it
        // The instrument keeps its 7.5: the last block ends at register 147, so its 21 registers
        // make the 42 data bytes checked below.
        EXPECT_EQ(sim.GetFloat(148), 7.5f);
        const Pdu last = Pdus().back();
        EXPECT_EQ(last.size(), 6u + 42u);
        EXPECT_EQ(last[5], 42);
    }
}

// On the configuration sheet both regulators get their two menus, then the file page.
class RegulatorSheet : public PageSimTest {};

TEST_F(RegulatorSheet, EachRegulatorGetsItsTwoMenusThenTheFilePage) {
    main.m_nModelIndex = IndexOf(TypeId::RD00);
    main.m_strVersion = "V4.00";
    {
        // The sheet picks its pages from the main window's model index while it is constructed, so
        // the index is set beforehand and no window has to be created. The inner scope ends the
        // first sheet before the index changes for the second.
        CSetCfgSheet sheet("RD00调节器", &main, 0);
        ASSERT_EQ(sheet.GetPageCount(), 3);
        EXPECT_EQ(sheet.GetPage(0), &sheet.m_ledPid1Cfg1Dlg);
        EXPECT_EQ(sheet.GetPage(1), &sheet.m_ledPid1Cfg2Dlg);
        EXPECT_EQ(sheet.GetPage(2), &sheet.m_jlyV32CfgFile);
    }
    main.m_nModelIndex = IndexOf(TypeId::RD01);
    CSetCfgSheet sheet("RD01调节器", &main, 0);
    ASSERT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetPage(0), &sheet.m_ledPidCfg1Dlg);
    EXPECT_EQ(sheet.GetPage(1), &sheet.m_ledPidCfg2Dlg);
    EXPECT_EQ(sheet.GetPage(2), &sheet.m_jlyV32CfgFile);
}

// Reached through the sheet's pointer to the main window, without being told.
TEST_F(RegulatorSheet, MenusExchangeThroughTheSheetsMainWindow) {
    UseModel(TypeId::RD01);
    // Registers 2 to 133 take in all four blocks of the RD01 second menu, the last of which is
    // {113, 21}. Register 29 keeps the model byte.
    for (int r = 2; r < 134; ++r)
        if (r != 29) sim.SetReg(static_cast<uint16_t>(r), 1);
    sim.SetFloat(2, 42.5f);
    CSetCfgSheet sheet("RD01调节器", &main, 0);
    ASSERT_TRUE(sheet.Create());
    // Index 1 is the second menu, after the first menu at 0.
    ASSERT_TRUE(headless::SelectTab(sheet, 1));
    ASSERT_TRUE(headless::Click(sheet.m_ledPidCfg2Dlg, 1087));
    EXPECT_EQ(Text(sheet.m_ledPidCfg2Dlg, 1124), "42.5");
    ASSERT_TRUE(headless::Type(sheet.m_ledPidCfg2Dlg, 1107, "600"));
    ASSERT_TRUE(headless::Click(sheet.m_ledPidCfg2Dlg, 1022));
    EXPECT_EQ(sim.GetReg(68), 600);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    // The sheet was opened with Create and does not close by itself, so its window is destroyed
    // while the sheet object still exists.
    sheet.DestroyWindow();
}

// ---- file keys ---------------------------------------------------------------------------------

// The configuration file reaches the members by name: each key of a page's file section is the
// field of that key, bound to the member called m_ and the key, and no field carries a key the
// section lacks.
struct KeyedMember {
    const char* key;
    int* pInt;
    float* pFloat;
};
// The overloads choose the pointer from the member's declared type. The parameter is a reference
// because the member's own address is wanted, not that of a copy.
KeyedMember K(const char* key, int& m) { return {key, &m, nullptr}; }
KeyedMember K(const char* key, float& m) { return {key, nullptr, &m}; }

// Two checks together make the match exact: every listed key must lead to the listed member, and
// the number of fields with a key must equal the length of the list, so an additional key in the
// description fails as well.
void ExpectKeys(CRegPage& page, const std::vector<KeyedMember>& keys) {
    for (const KeyedMember& k : keys) {
        CRegMemberRef m = page.FindMember(k.key);
        // Both pointers are compared, so a float member found as an int fails even when the key is
        // right.
        EXPECT_EQ(m.pInt, k.pInt) << k.key;
        EXPECT_EQ(m.pFloat, k.pFloat) << k.key;
    }
    // The description is collected into a plan and then only counted. The pages need no window and
    // no instrument for this.
    CPagePlan plan(CPagePlan::kRead);
    page.DescribeExchange(plan);
    size_t keyed = 0;
    plan.ForEachField([&](const CRegField& f) {
        if (f.Key()) ++keyed;
    });
    EXPECT_EQ(keyed, keys.size());
}

TEST(RegulatorFileKeys, EveryKeyNamesItsMember) {
    CMainDlg main;
    for (const char* version : {"V4.00", "V5.00"}) {
        SCOPED_TRACE(version);
        main.m_strVersion = version;
        Pages p;
        // The second RD00 menu takes its version from the main window, so it needs the pointer
        // before it is described. The other three pages are described here without one.
        p.rd00b.SetMainDlg(&main);
        CLedPid1Cfg1Dlg& a = p.rd00a;
        ExpectKeys(a, {K("loc", a.m_loc), K("almvalue1", a.m_almvalue1), K("almvalue2", a.m_almvalue2),
                       K("almvalue3", a.m_almvalue3), K("almvalue4", a.m_almvalue4), K("almlba", a.m_almlba),
                       K("almband1", a.m_almband1), K("almband2", a.m_almband2), K("almband3", a.m_almband3),
                       K("almband4", a.m_almband4), K("P1", a.m_P1), K("I1", a.m_I1), K("D1", a.m_D1),
                       K("T1", a.m_T1), K("SF", a.m_SF), K("T2", a.m_T2), K("auto", a.m_auto)});
        CLedPid1Cfg2Dlg& b = p.rd00b;
        // The list is the same for both versions and includes mandband, so on "V4.00" the key has
        // to remain although its registers are not exchanged.
        ExpectKeys(b, {K("SV", b.m_SV),           K("signal1", b.m_signal1),   K("point1", b.m_point1),
                       K("almtype1", b.m_almtype1), K("almtype2", b.m_almtype2), K("almtype3", b.m_almtype3),
                       K("almtype4", b.m_almtype4), K("alg1", b.m_alg1),         K("filter1", b.m_filter1),
                       K("addr", b.m_addr),         K("baud", b.m_baud),         K("prtalm", b.m_prtalm),
                       K("prttime", b.m_prttime),   K("unit", b.m_unit),         K("functype", b.m_functype),
                       K("hcmode", b.m_hcmode),     K("outmode", b.m_outmode),   K("outmode2", b.m_outmode2),
                       K("piddis", b.m_piddis),     K("pgain", b.m_pgain),       K("ctrltype", b.m_ctrltype),
                       K("faalltime", b.m_faalltime), K("zfzmode", b.m_zfzmode), K("manoh", b.m_manoh),
                       K("potype", b.m_potype),     K("outlow", b.m_outlow),     K("outrange", b.m_outrange),
                       K("pb1", b.m_pb1),           K("pk1", b.m_pk1),           K("cb1", b.m_cb1),
                       K("ck1", b.m_ck1),           K("out1b", b.m_out1b),       K("out1k", b.m_out1k),
                       K("out2b", b.m_out2b),       K("out2k", b.m_out2k),       K("outlow2", b.m_outlow2),
                       K("outrange2", b.m_outrange2), K("galow1", b.m_galow1),   K("gahigh1", b.m_gahigh1),
                       K("gzlow1", b.m_gzlow1),     K("gzhigh1", b.m_gzhigh1),   K("low1", b.m_low1),
                       K("range1", b.m_range1),     K("cutoff1", b.m_cutoff1),   K("signal2", b.m_signal2),
                       K("point2", b.m_point2),     K("filter2", b.m_filter2),   K("pb2", b.m_pb2),
                       K("pk2", b.m_pk2),           K("gzlow2", b.m_gzlow2),     K("gzhigh2", b.m_gzhigh2),
                       K("low2", b.m_low2),         K("range2", b.m_range2),     K("mandband", b.m_mandband)});
    }
    Pages p;
    CLedPidCfg1Dlg& a = p.rd01a;
    // The keys differ between the regulators: RD01 uses P, I, D, T0 and T1 where RD00 has P1, I1,
    // D1, T1 and T2. T1 thus exists on both pages but sits at register 53 here and at 52 there.
    ExpectKeys(a, {K("loc", a.m_loc), K("almvalue1", a.m_almvalue1), K("almvalue2", a.m_almvalue2),
                   K("almvalue3", a.m_almvalue3), K("almvalue4", a.m_almvalue4), K("almlba", a.m_almlba),
                   K("almband1", a.m_almband1), K("almband2", a.m_almband2), K("almband3", a.m_almband3),
                   K("almband4", a.m_almband4), K("P", a.m_P), K("I", a.m_I), K("D", a.m_D), K("T0", a.m_T0),
                   K("T1", a.m_T1), K("auto", a.m_auto), K("SF", a.m_SF)});
    CLedPidCfg2Dlg& b = p.rd01b;
    // Compared with the RD00 list, pidtype and vtype are added, while hcmode, outmode2, pgain and
    // mandband are absent.
    ExpectKeys(b, {K("SV", b.m_SV),           K("signal1", b.m_signal1),   K("point1", b.m_point1),
                   K("almtype1", b.m_almtype1), K("almtype2", b.m_almtype2), K("almtype3", b.m_almtype3),
                   K("almtype4", b.m_almtype4), K("alg1", b.m_alg1),         K("filter1", b.m_filter1),
                   K("addr", b.m_addr),         K("baud", b.m_baud),         K("prtalm", b.m_prtalm),
                   K("prttime", b.m_prttime),   K("unit", b.m_unit),         K("functype", b.m_functype),
                   K("outmode", b.m_outmode),   K("piddis", b.m_piddis),     K("pidtype", b.m_pidtype),
                   K("ctrltype", b.m_ctrltype), K("vtype", b.m_vtype),       K("faalltime", b.m_faalltime),
                   K("zfzmode", b.m_zfzmode),   K("manoh", b.m_manoh),       K("potype", b.m_potype),
                   K("outlow", b.m_outlow),     K("outrange", b.m_outrange), K("pb1", b.m_pb1),
                   K("pk1", b.m_pk1),           K("cb1", b.m_cb1),           K("ck1", b.m_ck1),
                   K("out2b", b.m_out2b),       K("out2k", b.m_out2k),       K("out1b", b.m_out1b),
                   K("out1k", b.m_out1k),       K("outlow2", b.m_outlow2),   K("outrange2", b.m_outrange2),
                   K("galow1", b.m_galow1),     K("gahigh1", b.m_gahigh1),   K("gzlow1", b.m_gzlow1),
                   K("gzhigh1", b.m_gzhigh1),   K("low1", b.m_low1),         K("range1", b.m_range1),
                   K("cutoff1", b.m_cutoff1),   K("signal2", b.m_signal2),   K("point2", b.m_point2),
                   K("filter2", b.m_filter2),   K("pb2", b.m_pb2),           K("pk2", b.m_pk2),
                   K("gzlow2", b.m_gzlow2),     K("gzhigh2", b.m_gzhigh2),   K("low2", b.m_low2),
                   K("range2", b.m_range2)});
}

}  // namespace
