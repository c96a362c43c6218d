// The menu pages of the three LED program regulators against the simulator,
// one table of cases per page: the blocks of a read and of a write, every
// register carried back unchanged (unknown list codes and float bits
// included), values through each encoding, the model mismatch, a failed
// block, and the checks that stop a write before anything goes out.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/led/ledppid1cfg1dlg.h"
#include "pages/led/ledppid1cfg2dlg.h"
#include "pages/led/ledppid2cfg1dlg.h"
#include "pages/led/ledppid2cfg2dlg.h"
#include "pages/led/ledppidcfg1dlg.h"
#include "pages/led/ledppidcfg2dlg.h"
#include "platform/headless.h"
#include "tests/support/blockpagechecks.h"
#include "tests/support/blockpagetest.h"

namespace {

using Pdu = std::vector<uint8_t>;

// The fixture holds one instance of every page. GoogleTest builds a new fixture for each test, so
// a test starts with pages that have read nothing.
struct Pages {
    CLedPPidCfg1Dlg rf60a;
    CLedPPidCfg2Dlg rf60b;
    CLedPPid1Cfg1Dlg rf50a;
    CLedPPid1Cfg2Dlg rf50b;
    CLedPPid2Cfg1Dlg rf01a;
    CLedPPid2Cfg2Dlg rf01b;
};

using pagetest::Refusal;
using pagetest::Spot;

// One row describes one page, and the same tests run over every row. A new page needs a new row,
// not a new test.
struct PageCase {
    const char* name;
    TypeId model;
    // A function rather than a reference, because the tables are built before any fixture, and so
    // any page object, exists.
    CRegPage& (*page)(Pages&);
    std::vector<std::pair<int, int>> blocks;  // start, count, in request order
    std::set<int> zeroRegs;                   // inside the blocks, always written as 0
    const char* mismatch;
    // Columns: file key, first register, raw registers placed there, decoded value, control id,
    // edit text (null for a list), list selection, and the registers expected after a write where
    // they differ from those read. T0 shows the last one: 0x0105 is read as 5 and goes back as
    // 0x0005.
    std::vector<Spot> spots;
    // Control id, a text just outside the register's range, and the message it must raise.
    Refusal refusal;
    // The message for the first list without a selection.
    const char* firstUnchosenList;
    // An edit that is parsed as a float; it receives the text "1.2.3".
    int floatEdit;
    const char* fileKeys;  // "i:key" int, "f:key" float, as the configuration file carries them
};

// A float fills two registers, so a spot at register 37 also covers 38, and the next field starts
// at 39.
std::vector<uint16_t> F(float f) { return pagetest::FloatRegs(f); }

// The model names in these texts do not match the TypeId names: RF00_60 goes with "RF02", RF00_50
// with "RF01" and RF01 with "RF00". The tests compare the whole text, so keep the pairs as they
// are.
const char kRf60Mismatch[] = "该仪表不是RF02六十段调节器";
const char kRf50Mismatch[] = "该仪表不是RF01五十段调节器";
const char kRf01Mismatch[] = "该仪表不是RF00五十段双输出调节器";

// The second page's blocks meet without a gap: 62 + 31 = 93 and 93 + 22 = 115, the register where
// the sixty-segment program begins. T0 and addr use only the low byte of their register, so 0x0120
// is shown as 32 and written as 0x0020.
const std::vector<PageCase> kSixtySegmentPages = {
    {"LedPPidCfg1",
     TypeId::RF00_60,
     [](Pages& p) -> CRegPage& { return p.rf60a; },
     {{30, 32}},
     {},
     kRf60Mismatch,
     {{"loc", 30, {0xFFFF}, 65535, 1098, "65535", 0, {}},
      {"almvalue4", 37, F(-40.0f), -40.0, 1097, "-40", 0, {}},
      {"almlba", 39, {0x1234}, 0x1234, 1103, "4660", 0, {}},
      {"ctrltype", 48, {0x0001}, 1, 1135, nullptr, 1, {}},
      {"I2", 55, {0x0100}, 256, 1112, "256", 0, {}},
      {"T0", 57, {0x0105}, 5, 1107, "5", 0, {0x0005}},
      {"manautoah", 60, F(0.5f), 0.5, 1109, "0.5", 0, {}}},
     {1107, "256", "PID运算周期超出范围(0～255)"},
     "请选择控制模型",
     1092,
     "i:loc f:almvalue1 f:almvalue2 f:almvalue3 f:almvalue4 i:almlba f:almband1 f:almband2 f:almband3 f:almband4 "
     "i:ctrltype f:P1 i:I1 i:D1 f:P2 i:I2 i:D2 i:T0 i:T1 i:auto f:manautoah"},
    {"LedPPidCfg2",
     TypeId::RF00_60,
     [](Pages& p) -> CRegPage& { return p.rf60b; },
     {{62, 31}, {93, 22}},
     {},
     kRf60Mismatch,
     {{"signal1", 62, {35}, 35, 1079, nullptr, 35, {}},
      {"almtype4", 67, {8}, 8, 1096, nullptr, 8, {}},
      {"addr", 70, {0x0120}, 32, 1106, "32", 0, {0x0020}},
      {"prttime", 73, {0x012C}, 300, 1107, "300", 0, {}},
      {"ctrltype", 80, {1}, 1, 1135, nullptr, -1, {}},  // one entry: the code is kept
      {"out2b", 93, F(1.5f), 1.5, 1120, "1.5", 0, {}},
      {"out1k", 99, F(0.75f), 0.75, 1089, "0.75", 0, {}},
      {"cutoff1", 113, F(2.25f), 2.25, 1108, "2.25", 0, {}}},
     {1106, "256", "设备号超出范围(0～255)"},
     "请选择信号类型",
     1083,
     "i:signal1 i:point1 i:almtype1 i:almtype2 i:almtype3 i:almtype4 i:alg1 i:filter1 i:addr i:baud i:prtalm "
     "i:prttime i:unit i:post i:functype i:outmode i:piddis i:pidtype i:ctrltype f:outlow f:outrange f:pb1 f:pk1 "
     "f:cb1 f:ck1 f:out2b f:out2k f:out1b f:out1k f:outlow2 f:outrange2 f:galow1 f:gahigh1 f:low1 f:range1 "
     "f:cutoff1"},
};

// SF keeps hundredths in the low byte: 0x0035 is 53, shown as 0.53. Its expected values carry the
// f suffix because the member is a float, and 0.53f widened to double is not equal to 0.53. The
// three blocks of each second page cover 62 to 88, 89 to 118 and 119 to 129, ending just before
// the program at 130.
const std::vector<PageCase> kFiftySegmentPages = {
    {"LedPPid1Cfg1",
     TypeId::RF00_50,
     [](Pages& p) -> CRegPage& { return p.rf50a; },
     {{30, 32}},
     {48, 54, 55, 56, 57},
     kRf50Mismatch,
     {{"P1", 49, F(12.5f), 12.5, 1104, "12.5", 0, {}},
      {"D1", 52, {0xFFFF}, 65535, 1106, "65535", 0, {}},
      {"SF", 53, {0x0035}, 0.53f, 1309, "0.53", 0, {}},
      {"T1", 58, {20}, 20, 1134, "20", 0, {}},
      {"auto", 59, {1}, 1, 1108, nullptr, 1, {}},
      {"pidautodv", 60, F(-0.125f), -0.125, 1721, "-0.125", 0, {}}},
     {1309, "2.56", "抑制系数超出范围(0.00～2.55)"},
     "请选择自整定",
     1092,
     "i:loc f:almvalue1 f:almvalue2 f:almvalue3 f:almvalue4 i:almlba f:almband1 f:almband2 f:almband3 f:almband4 "
     "f:P1 i:I1 i:D1 f:SF i:T1 i:auto f:pidautodv"},
    {"LedPPid1Cfg2",
     TypeId::RF00_50,
     [](Pages& p) -> CRegPage& { return p.rf50b; },
     {{62, 27}, {89, 30}, {119, 11}},
     {},
     kRf50Mismatch,
     {{"almtype3", 66, {9}, 9, 1094, nullptr, 9, {}},  // "正转输出"
      {"almtype4", 67, {9}, 9, 1096, nullptr, 9, {}},  // "反转输出"
      {"post", 75, {3}, 3, 1146, nullptr, 3, {}},
      {"outmode", 77, {2}, 2, 1140, nullptr, 2, {}},
      {"faalltime", 81, {120}, 120, 1143, "120", 0, {}},
      {"manoh", 83, F(0.5f), 0.5, 1145, "0.5", 0, {}},
      // the retransmission output's shift first, then the control output's
      {"out2b", 97, F(1.0f), 1.0, 1120, "1", 0, {}},
      {"out1k", 103, F(2.5f), 2.5, 1089, "2.5", 0, {}},
      {"signal2", 119, {27}, 27, 1110, nullptr, 27, {}},
      {"range2", 128, F(400.0f), 400.0, 1129, "400", 0, {}}},
     {1113, "256", "外给定/阀位反馈滤波系数超出范围(0～255)"},
     "请选择信号类型",
     1083,
     "i:signal1 i:point1 i:almtype1 i:almtype2 i:almtype3 i:almtype4 i:alg1 i:filter1 i:addr i:baud i:prtalm "
     "i:prttime i:unit i:post i:functype i:outmode i:piddis i:pidtype i:ctrltype i:faalltime i:zfzmode f:manoh "
     "f:outlow f:outrange f:pb1 f:pk1 f:cb1 f:ck1 f:out2b f:out2k f:out1b f:out1k f:outlow2 f:outrange2 f:galow1 "
     "f:gahigh1 f:low1 f:range1 f:cutoff1 i:signal2 i:point2 i:filter2 f:pb2 f:pk2 f:low2 f:range2"},
    {"LedPPid2Cfg1",
     TypeId::RF01,
     [](Pages& p) -> CRegPage& { return p.rf01a; },
     {{30, 27}},
     {40, 41, 48, 49, 50, 51, 53},
     kRf01Mismatch,
     {{"almlba", 35, {600}, 600, 1103, "600", 0, {}},
      {"almband2", 38, F(0.75f), 0.75, 1100, "0.75", 0, {}},
      {"I1", 44, {3600}, 3600, 1105, "3600", 0, {}},
      {"T1", 46, {2}, 2, 1134, "2", 0, {}},
      {"SF", 47, {105}, 1.05f, 1309, "1.05", 0, {}},
      {"T2", 52, {0x0204}, 4, 1135, "4", 0, {0x0004}},
      {"auto", 54, {0}, 0, 1108, nullptr, 0, {}},
      {"pidautodv", 55, F(3.0f), 3.0, 1721, "3", 0, {}}},
     {1105, "-1", "积分时间超出范围(0～65535)"},
     "请选择自整定",
     1104,
     "i:loc f:almvalue1 f:almvalue2 i:almlba f:almband1 f:almband2 f:P1 i:I1 i:D1 i:T1 f:SF i:T2 i:auto "
     "f:pidautodv"},
    {"LedPPid2Cfg2",
     TypeId::RF01,
     [](Pages& p) -> CRegPage& { return p.rf01b; },
     {{62, 27}, {89, 30}, {119, 11}},
     {},
     kRf01Mismatch,
     {{"almtype2", 65, {8}, 8, 1091, nullptr, 8, {}},  // "手自动输出"
      {"hcmode", 75, {1}, 1, 1147, nullptr, 1, {}},
      {"outmode", 76, {3}, 3, 1140, nullptr, 3, {}},
      {"outmode2", 77, {1}, 1, 1146, nullptr, 1, {}},
      {"pgain", 79, {2}, 2, 1726, nullptr, 2, {}},
      // output 1's shift first, then output 2's
      {"out1b", 97, F(-1.0f), -1.0, 1088, "-1", 0, {}},
      {"out2k", 103, F(0.25f), 0.25, 1121, "0.25", 0, {}},
      {"filter2", 121, {0x0108}, 8, 1113, "8", 0, {0x0008}},
      {"low2", 126, F(-50.0f), -50.0, 1128, "-50", 0, {}}},
     {1143, "256", "阀位行程时间超出范围(0～255)"},
     "请选择信号类型",
     1145,
     "i:signal1 i:point1 i:almtype1 i:almtype2 i:alg1 i:filter1 i:addr i:baud i:prtalm i:prttime i:unit i:post "
     "i:functype i:hcmode i:outmode i:outmode2 i:piddis i:pgain i:ctrltype i:faalltime i:zfzmode f:manoh f:outlow "
     "f:outrange f:pb1 f:pk1 f:cb1 f:ck1 f:out1b f:out1k f:out2b f:out2k f:outlow2 f:outrange2 f:galow1 f:gahigh1 "
     "f:low1 f:range1 f:cutoff1 i:signal2 i:point2 i:filter2 f:pb2 f:pk2 f:low2 f:range2"},
};

// GoogleTest finds this overload by argument lookup and prints the page name in failure messages
// instead of the bytes of the row.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// The shared base does the reading, writing and comparing. This class only supplies what differs
// here: which registers go out as 0 whatever was read, and the filler used before a write.
class ProgramRegulatorMenu : public BlockPageTable<PageCase, Pages> {
protected:
    // Without this the round trip would expect the pattern value back in registers such as 48 of
    // LedPPid1Cfg1, which the page sends as 0.
    bool AlwaysZero(int r) const override { return GetParam().zeroRegs.count(r) > 0; }
    // The blocks before a write: a value no register of the pattern holds.
    uint16_t ClearValue() const override { return 0xEEEE; }
};

TEST_P(ProgramRegulatorMenu, ReadAndWriteCarryEveryRegisterInBlockOrder) {
    ExpectPatternRoundTrip();
}

TEST_P(ProgramRegulatorMenu, ReadDecodesEachEncodingIntoItsMemberAndControl) {
    ReadSpots(GetParam().spots);
}

// The spots go in after the pattern, which would otherwise overwrite them. The blocks are cleared
// between read and write, so a register can only show the expected value if the write put it
// there.
TEST_P(ProgramRegulatorMenu, WriteSendsWhatTheControlsHold) {
    FillPattern();
    for (const Spot& s : GetParam().spots) sim.SetRegs(static_cast<uint16_t>(s.reg), s.regs);
    Read();
    ClearBlocks();
    Write();
    ExpectSpotsWritten(GetParam().spots);
}

TEST_P(ProgramRegulatorMenu, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    // Any model other than the page's own will do: the sixty-segment pages meet an RF01, the
    // fifty-segment pages an RF00_60.
    const TypeId other = GetParam().model == TypeId::RF00_60 ? TypeId::RF01 : TypeId::RF00_60;
    ExpectMismatchOnly(IndexOf(other), GetParam().mismatch);
}

// The last block fails (the only one on a one-block page): a read shows nothing new, a write
// reports no success and leaves the blocks before it written.
TEST_P(ProgramRegulatorMenu, FailedBlockShowsNothingNewAndReportsNoSuccess) {
    const PageCase& c = GetParam();
    // Index of the last block, which is also the number of blocks that succeed before it: 0 on a
    // one-block page, 2 on a three-block page.
    const int failing = static_cast<int>(c.blocks.size()) - 1;
    const Spot& first = c.spots.front();
    FillPattern();
    sim.SetRegs(static_cast<uint16_t>(first.reg), first.regs);
    // Taken before the read, so the later comparison proves the failed read left the edit alone. A
    // list needs no such copy, since it starts with nothing selected.
    const CString before = first.shown ? Text(page(), first.ctrl) : CString();
    // Exception code 4 on function 3, after 1 + failing good requests. The extra one is the model
    // check, which is also a read. With two blocks, the check and the first block pass and the
    // second block fails.
    sim.InjectFault({sim::Fault::kException, 4, 50, 3, 1 + failing});
    Read();
    // The failing block is the last one, so the full list of reads is expected: the refused
    // request was still sent.
    std::vector<Pdu> sent = ExpectedReads();
    EXPECT_EQ(Pdus(), sent);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    if (first.shown) {
        EXPECT_EQ(Text(page(), first.ctrl), before);
    } else {
        EXPECT_EQ(Selection(page(), first.ctrl), -1);
    }

    // The write needs controls filled by a complete read; after the failed one they are still
    // empty and the write would stop at its own checks.
    FillPattern();
    Read();  // a full read
    ClearBlocks();
    ClearRequests();
    // The box from the failed read would otherwise be counted with those of the write.
    headless::ClearMessageBoxes();
    // Function 0x10 only, so the model check does not count here and the number of requests let
    // through is failing, without the extra one.
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, failing});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_EQ(Pdus(), ExpectedPatternWrites());
    // Earlier blocks are not rolled back: their first registers have changed from the filler to
    // the pattern. On a one-block page the loop does not run.
    for (int b = 0; b < failing; ++b)
        EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(c.blocks[static_cast<size_t>(b)].first)),
                  Pattern(c.blocks[static_cast<size_t>(b)].first));
    // The refused block still holds the filler, so nothing of it reached the instrument.
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(c.blocks.back().first)), 0xEEEE);
}

TEST_P(ProgramRegulatorMenu, ValueItsRegisterCannotHoldStopsTheWrite) { ExpectRefusalsStopTheWrite({GetParam().refusal}); }

TEST_P(ProgramRegulatorMenu, ListWithNothingChosenStopsTheWrite) {
    ExpectUnchosenListStopsTheWrite(GetParam().firstUnchosenList);
}

// "1.2.3" starts like a number, so a parser that stopped at the second point would accept it. The
// only request expected is the model check, which shows that parsing ends before the first block
// is sent.
TEST_P(ProgramRegulatorMenu, TextThatIsNotANumberEndsTheWrite) {
    FillPattern();
    Read();
    ClearRequests();
    ASSERT_TRUE(headless::Type(page(), GetParam().floatEdit, "1.2.3"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu()}));
}

// Checked in both directions: every key in the row must find a member of the stated type, and the
// number of described fields that have a key must equal the number of keys in the row.
TEST_P(ProgramRegulatorMenu, EveryFileKeyReachesAMemberOfItsType) {
    std::istringstream keys(GetParam().fileKeys);
    std::string item;
    int n = 0;
    while (keys >> item) {
        SCOPED_TRACE(item);
        // The first two characters are the type mark, so "f:P1" looks up "P1".
        CRegMemberRef m = page().FindMember(item.substr(2).c_str());
        ASSERT_TRUE(m);
        // Exactly one of the two pointers may be set; a key bound to the wrong type would make the
        // file loader fill the wrong kind of member.
        EXPECT_EQ(m.pInt != nullptr, item[0] == 'i');
        EXPECT_EQ(m.pFloat != nullptr, item[0] == 'f');
        ++n;
    }
    int fields = 0;
    CPagePlan plan(CPagePlan::kRead);
    page().DescribeExchange(plan);
    // Fields without a key are exchanged with the instrument but not with the file, so they are
    // not counted.
    plan.ForEachField([&](const CRegField& f) { fields += f.Key() ? 1 : 0; });
    EXPECT_EQ(fields, n);  // and no key the file does not carry
}

// The template and the description were written apart.
TEST_P(ProgramRegulatorMenu, TemplateHoldsEveryDescribedControlWithoutOverlaps) { ExpectTemplateHoldsPlan(page()); }

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, which limits what PageCase::name may hold.
std::string CaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(SixtySegments, ProgramRegulatorMenu, ::testing::ValuesIn(kSixtySegmentPages), CaseName);
INSTANTIATE_TEST_SUITE_P(FiftySegments, ProgramRegulatorMenu, ::testing::ValuesIn(kFiftySegmentPages), CaseName);

// ---- the suppression coefficient: low byte / 100, rounded to nearest on writing ---------------

struct SuppressionCase {
    TypeId model;
    const char* typed;
    uint16_t reg;  // the register's value after the write
};

void PrintTo(const SuppressionCase& c, std::ostream* os) { *os << IndexOf(c.model) << " " << c.typed; }

// Two models carry the coefficient in different registers, 53 and 47, on different pages. One
// fixture picks page and register from the model, so both run through the same test.
class SuppressionCoefficient : public PageSimTest, public ::testing::WithParamInterface<SuppressionCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(GetParam().model);
        Show(page());
        // The range covers the single block of either page, 30 to 61 and 30 to 56. The value 1 is
        // one that the edits and the list accept, so the later write can only depend on the typed
        // coefficient.
        for (int r = 30; r < 62; ++r) sim.SetReg(static_cast<uint16_t>(r), 1);
        ASSERT_TRUE(headless::Click(page(), 1087));
    }
    // The two pages are different classes, so the conditional needs one side cast to the base; the
    // other then converts to it.
    CRegPage& page() { return GetParam().model == TypeId::RF00_50 ? static_cast<CRegPage&>(pages.rf50a) : pages.rf01a; }
    int reg() const { return GetParam().model == TypeId::RF00_50 ? 53 : 47; }
    Pages pages;
};

// A typed value is multiplied by 100 and rounded. Decimals such as 1.05 have no exact binary form,
// so cutting off instead of rounding could send 104 in place of 105.
TEST_P(SuppressionCoefficient, GoesOutAsTheNearestHundredth) {
    ASSERT_TRUE(headless::Type(page(), 1309, GetParam().typed));
    ASSERT_TRUE(headless::Click(page(), 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(reg())), GetParam().reg);
}

// 0.005 lies halfway and goes up to 1, 0.994 goes down to 99, and 2.55 gives 255, the most the low
// byte can hold. The names use the index because a typed value contains a point, which a test name
// may not.
INSTANTIATE_TEST_SUITE_P(Values, SuppressionCoefficient,
                         ::testing::Values(SuppressionCase{TypeId::RF00_50, "0.53", 53},
                                           SuppressionCase{TypeId::RF00_50, "1.05", 105},
                                           SuppressionCase{TypeId::RF00_50, "0.005", 1},
                                           SuppressionCase{TypeId::RF00_50, "2.55", 255},
                                           SuppressionCase{TypeId::RF01, "0.53", 53},
                                           SuppressionCase{TypeId::RF01, "1.05", 105},
                                           SuppressionCase{TypeId::RF01, "0.994", 99},
                                           SuppressionCase{TypeId::RF01, "0", 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
