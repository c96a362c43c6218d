// The analog-output calibration page against the simulated instrument: the test
// currents, 标定 to the bit, the coefficient write and read-back frames per model
// and output channel, and every refusal.
#include <ostream>
#include <string>

#include "aocoldfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reaches the page through the open sheet, so a test must call OpenSheet first. Controls go by id:
// 1039 and 1042 take the two output currents, 1036 and 1037 the measured ones, 1046 and 1047 hold
// Range and Low, and 1246 is the channel list. Buttons 1001 and 1024 drive a test current, 1031 is
// 标定, 1022 is 写入 and 1087 is 读取.
class AoTest : public AoColdTest {
protected:
    CDlgAo5V& Page() { return m_sheet->m_dlgAo5V; }
    // A failed ASSERT in here ends only this helper; the calling test goes on with the failure
    // recorded.
    void Enter(const char* out1, const char* out2, const char* meas1, const char* meas2) {
        ASSERT_TRUE(headless::Type(Page(), 1039, out1));
        ASSERT_TRUE(headless::Type(Page(), 1042, out2));
        ASSERT_TRUE(headless::Type(Page(), 1036, meas1));
        ASSERT_TRUE(headless::Type(Page(), 1037, meas2));
    }
};

// ---- 标定 arithmetic ----------------------------------------------------------------------

struct CalcCase {
    const char* name;
    float out1, out2, meas1, meas2;
    // A refused pair still carries its numbers, so the invalid row has bits and integers to
    // compare too.
    bool valid;
    uint32_t lowBits, rangeBits;
    // The integers drop the fraction instead of rounding: 19768.594 gives 19768, not 19769.
    int low, range;
};
void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.name; }

// The expected pairs lie on the straight line through the points (measured mA, output in
// microamperes): Low is its value at 0 mA and Range its value at 20 mA. In the first row the slope
// is 12000 / 12.1 = 991.7355, so Low = 4000 - 4.1 x 991.7355 and Range = Low + 20 x 991.7355.
const CalcCase kCalc[] = {
    // Low -66.115288, Range 19768.594 in single precision.
    {"worked_example", 4.0f, 16.0f, 4.1f, 16.2f, true, 0xc2843b07, 0x469a7130, -66, 19768},
    {"exact_output", 4.0f, 16.0f, 4.0f, 16.0f, true, 0x00000000, 0x469c4000, 0, 20000},
    {"narrow_points", 4.0f, 20.0f, 4.02f, 19.98f, true, 0xc1f09a9d, 0x469c681a, -30, 20020},
    // Range beyond the 16-bit register.
    {"range_beyond_16_bits", 4.0f, 16.0f, 0.01f, 0.02f, false, 0xc5fa0000, 0x4bb70b61, -8000, 23992002},
};

class AoCalcTest : public ::testing::TestWithParam<CalcCase> {};

// Comparing bit patterns exposes a change to double precision or to the order of operations that a
// tolerance would hide. It also tells +0 from -0: exact_output wants 0x00000000.
TEST_P(AoCalcTest, ComputesToTheBit) {
    const CalcCase& c = GetParam();
    const AoCalcResult r = ComputeAoCoefficients(c.out1, c.out2, c.meas1, c.meas2);
    EXPECT_EQ(r.bValid, c.valid);
    EXPECT_EQ(Bits(r.fLow), c.lowBits) << r.fLow;
    EXPECT_EQ(Bits(r.fRange), c.rangeBits) << r.fRange;
    EXPECT_EQ(r.nLow, c.low);
    EXPECT_EQ(r.nRange, c.range);
}

INSTANTIATE_TEST_SUITE_P(Examples, AoCalcTest, ::testing::ValuesIn(kCalc),
                         [](const auto& info) { return std::string(info.param.name); });

// Zero spans and results that are not numbers never make a valid pair.
TEST(AoCalc, DegenerateReadingsAreInvalid) {
    EXPECT_FALSE(ComputeAoCoefficients(4, 16, 8, 8).bValid);        // equal measured currents
    // A line through (0, 4000) and (16, 16000) exists, with Low 4000 and Range 19000, so this
    // refusal is a rule of its own and does not follow from a zero span.
    EXPECT_FALSE(ComputeAoCoefficients(4, 16, 0, 16).bValid);       // nothing measured at point 1
    // 1e37 mA is 1e40 microamperes, above the float maximum of about 3.4e38.
    EXPECT_FALSE(ComputeAoCoefficients(1e37f, 16, 4, 16.2f).bValid);  // not finite
    // Both points sit at 4000 microamperes, so the line is flat and has the same value at 0 mA and
    // at 20 mA.
    EXPECT_FALSE(ComputeAoCoefficients(4, 4, 10, 20).bValid);         // Range equals Low
}

// ---- the whole round on a 16-bit instrument ----------------------------------------------

TEST_F(AoTest, OutputCalibrateWriteReadOnChannelOne) {
    OpenSheet(TypeId::RD00, AoPage);
    EXPECT_EQ(m_inst->RequestCount(), 0u);  // showing the page sends nothing
    EXPECT_EQ(Text(Page(), 1039), CString("4.0"));
    EXPECT_EQ(Text(Page(), 1042), CString("16.0"));
    ASSERT_EQ(Page().m_cbOutChannel.GetCount(), 2);
    CString entry;
    Page().m_cbOutChannel.GetLBText(1, entry);
    EXPECT_EQ(entry, CString("通道2"));
    EXPECT_EQ(Page().m_cbOutChannel.GetCurSel(), 0);

    ASSERT_TRUE(headless::Click(Page(), 1001));
    ASSERT_TRUE(headless::Click(Page(), 1024));
    // Both buttons use sub-code 0x1C and the frame names no channel. The current follows in
    // microamperes, high byte first: 4.0 mA is 4000 = 0x0FA0 and 16.0 mA is 16000 = 0x3E80.
    EXPECT_EQ(Pdus(), (std::vector<Bytes>{{0x42, 0x1C, 0x0F, 0xA0}, {0x42, 0x1C, 0x3E, 0x80}}));

    Enter("4.0", "16.0", "4.1", "16.2");
    ASSERT_TRUE(headless::Click(Page(), 1031));
    EXPECT_EQ(Page().m_strRange, CString("19768"));
    EXPECT_EQ(Page().m_strLow, CString("-66"));
    // The control is checked beside the member because 写入 takes its pair from the edits.
    EXPECT_EQ(Text(Page(), 1047), CString("-66"));

    m_inst->ClearLog();
    ASSERT_TRUE(headless::Click(Page(), 1022));
    // Range goes first, then Low in two's complement: 19768 = 0x4D38 and -66 = 0xFFBE.
    EXPECT_EQ(Pdus(), (std::vector<Bytes>{{0x42, 0x1A, 0x4D, 0x38, 0xFF, 0xBE}}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(m_sim->Pair(0), std::make_pair(19768, -66));

    // Channel 2 reads its pair from bytes 6-9 of the block.
    m_sim->SetPair(1, 20011, -41);
    // The list index counts from 0, so 1 is 通道2 and matches slot 1 of the simulator.
    ASSERT_TRUE(headless::Pick(Page(), 1246, 1));
    m_inst->ClearLog();
    ASSERT_TRUE(headless::Click(Page(), 1087));
    EXPECT_EQ(Pdus(), (std::vector<Bytes>{{0x41, 0x19}}));
    EXPECT_EQ(Text(Page(), 1046), CString("20011"));
    EXPECT_EQ(Text(Page(), 1047), CString("-41"));
    // The one box is still the "写入成功" of the earlier write; a good read shows none.
    EXPECT_EQ(headless::MessageBoxes().size(), 1u);
}

// ---- sub-codes and reply layouts by model and output channel --------------------------------

struct ChannelCase {
    const char* name;
    TypeId model;
    int channel;
    uint8_t sub;        // of the write (and of the read from XB00 on in the list)
    // The request 41 19 fetches a block that holds several channels; the other sub-codes fetch the
    // pair of one channel and equal its write sub-code.
    Bytes readPdu;
    int range, low;     // what the instrument keeps and the read shows
};
void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.name; }

// The write sub-codes in these rows form three runs: 0x1A + channel for channels 0 and 1, 0x42 +
// channel for 2 to 7 (channel 5 gives 0x47), and 0xC6 + channel for 9 and 13 (channel 9 gives
// 0xCF). The last row uses both ends of the 16-bit range.
const ChannelCase kChannels[] = {
    {"m4_c0", TypeId::RD00, 0, 0x1A, {0x41, 0x19}, 20000, -12},
    {"m4_c1", TypeId::RD00, 1, 0x1B, {0x41, 0x19}, 19990, 7},
    {"m13_c5", TypeId::LJ00, 5, 0x47, {0x41, 0x47}, 19876, -3},
    {"m15_c7", TypeId::LJ02, 7, 0x49, {0x41, 0x49}, 20123, 55},
    {"m24_c3", TypeId::GC00, 3, 0x45, {0x41, 0x19}, 19555, -77},
    {"m18_c2", TypeId::NS00, 2, 0x44, {0x41, 0x19}, 19000, 100},
    {"m32_c1", TypeId::XD00, 1, 0x1B, {0x41, 0x1B}, 20500, -500},
    {"m41_c9", TypeId::ZC00Tx, 9, 0xCF, {0x41, 0xCF}, 21000, -1000},
    {"m41_c13", TypeId::ZC00Tx, 13, 0xD3, {0x41, 0xD3}, 32767, -32768},
};

// AoTest already brings in the test base class, so the parameter comes through WithParamInterface;
// TestWithParam would add that base a second time.
class AoChannelTest : public AoTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(AoChannelTest, WritesAndReadsTheChannelsPair) {
    const ChannelCase& c = GetParam();
    OpenSheet(c.model, AoPage);
    ASSERT_TRUE(headless::Pick(Page(), 1246, c.channel));
    // The pair is typed in without a 标定, since 写入 needs only what stands in the edits.
    ASSERT_TRUE(headless::Type(Page(), 1046, CString::Formatted("%d", c.range)));
    ASSERT_TRUE(headless::Type(Page(), 1047, CString::Formatted("%d", c.low)));
    ASSERT_TRUE(headless::Click(Page(), 1022));
    // Splits a value into two bytes, high byte first; masking keeps negatives right, so -12
    // becomes FF F4.
    const auto be = [](int v) { return Bytes{static_cast<uint8_t>((v >> 8) & 0xFF), static_cast<uint8_t>(v & 0xFF)}; };
    Bytes write{0x42, c.sub};
    for (int v : {c.range, c.low})
        for (uint8_t b : be(v)) write.push_back(b);
    EXPECT_EQ(Pdus(), std::vector<Bytes>{write});
    ASSERT_EQ(m_sim->CoefWrites().size(), 1u);
    // The simulator works the channel out from the sub-code, which checks that code a second time,
    // by its effect.
    EXPECT_EQ(m_sim->CoefWrites()[0].channel, c.channel);

    // With both edits emptied, the values seen after 读取 can only come from the instrument.
    ASSERT_TRUE(headless::Type(Page(), 1046, ""));
    ASSERT_TRUE(headless::Type(Page(), 1047, ""));
    m_inst->ClearLog();
    ASSERT_TRUE(headless::Click(Page(), 1087));
    EXPECT_EQ(Pdus(), std::vector<Bytes>{c.readPdu});
    EXPECT_EQ(Page().m_strRange, CString::Formatted("%d", c.range));
    EXPECT_EQ(Page().m_strLow, CString::Formatted("%d", c.low));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

// The names become part of the test ids, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Channels, AoChannelTest, ::testing::ValuesIn(kChannels),
                         [](const auto& info) { return std::string(info.param.name); });

// The 32-bit block of NS00 to GK30 and the 32-bit single pairs from XB00 on show values
// beyond 16 bits as they are.
TEST_F(AoTest, WideReadsShowTheFullValues) {
    OpenSheet(TypeId::GC00, AoPage);
    // Cut to 16 bits these would show as 4464 and -4464, so a narrow read cannot pass by chance.
    m_sim->SetPair(3, 70000, -70000);
    ASSERT_TRUE(headless::Pick(Page(), 1246, 3));
    ASSERT_TRUE(headless::Click(Page(), 1087));
    EXPECT_EQ(Text(Page(), 1046), CString("70000"));
    EXPECT_EQ(Text(Page(), 1047), CString("-70000"));
}

// ---- refusals ---------------------------------------------------------------------------

// The channel-limit guards hold even when the list offers more outputs than the kind has.
TEST_F(AoTest, ChannelsBeyondTheInstrumentKindAreRefused) {
    struct Case {
        TypeId model;
        int channel;
        int button;
        const char* message;
    };
    const Case cases[] = {
        {TypeId::RD00, 2, 1022, "该仪表没有超过2路输出"}, {TypeId::RD00, 2, 1087, "该仪表没有超过2路输出"},
        {TypeId::GC00, 4, 1022, "该仪表没有超过4路输出"}, {TypeId::GC00, 4, 1087, "该仪表没有超过4路输出"},
        {TypeId::LJ00, 8, 1022, "该仪表没有超过8路输出"}, {TypeId::LJ00, 8, 1087, "该仪表没有超过8路输出"},
        {TypeId::NS00, 4, 1087, "该仪表没有超过4路输出"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "model " << IndexOf(c.model) << " channel " << c.channel << " "
                                          << c.button);
        OpenSheet(c.model, AoPage);
        // Adds entries until the wanted index exists. RD00 offers two outputs, so index 2 needs a
        // third entry before it can be picked.
        while (Page().m_cbOutChannel.GetCount() <= c.channel)
            Page().m_cbOutChannel.AddString(CString::Formatted("通道%d", Page().m_cbOutChannel.GetCount() + 1));
        ASSERT_TRUE(headless::Pick(Page(), 1246, c.channel));
        // The pair is a valid one, which leaves the channel as the only ground for refusal.
        ASSERT_TRUE(headless::Type(Page(), 1046, "20000"));
        ASSERT_TRUE(headless::Type(Page(), 1047, "0"));
        ASSERT_TRUE(headless::Click(Page(), c.button));
        EXPECT_EQ(m_inst->RequestCount(), 0u);
        // This has to be an ASSERT: the next lines index the first box and must not run when there
        // is none.
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, CString(c.message));
        EXPECT_EQ(headless::MessageBoxes()[0].caption, CString("错误"));
        EXPECT_EQ(headless::MessageBoxes()[0].Icon(), static_cast<UINT>(MB_ICONERROR));
        // Rebuilds the fixture so that the next case starts with no boxes and no requests. The
        // closing SetUp leaves a live fixture for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// Empty fields, texts that are no numbers, values the frames cannot carry and readings that
// give no valid pair: a box, nothing sent.
TEST_F(AoTest, RefusedInputsSendNothing) {
    struct Case {
        const char* name;
        int button;
        const char* out1;
        const char* out2;
        const char* meas1;
        const char* meas2;
        const char* range;
        const char* low;
        const char* message;
    };
    // Checks run field by field and stop at the first problem: with all four currents empty, 标定
    // names only output 1. The limits apply after scaling, so 32.768 mA is 32768, one above the
    // largest 16-bit value. A measured 0.01 and 0.02 put Range near 24 million.
    const Case cases[] = {
        {"output 1 empty", 1001, "", "16.0", "", "", "", "", "请输入信号点1的输入值"},
        {"output 2 empty", 1024, "4.0", "", "", "", "", "", "请输入信号点2的输入值"},
        {"output not a number", 1001, "4,0", "16.0", "", "", "", "", "请输入一个数字。"},
        {"output beyond 16 bits", 1001, "32.768", "16.0", "", "", "", "", "输出值1输出电流超出范围(-32.768～32.767)"},
        {"output 2 beyond 16 bits", 1024, "4", "-33", "", "", "", "", "输出值2输出电流超出范围(-32.768～32.767)"},
        {"calibrate out 1 empty", 1031, "", "", "", "", "", "", "请输入信号点1的输入值"},
        {"calibrate out 2 empty", 1031, "4", "", "", "", "", "", "请输入信号点2的输入值"},
        {"calibrate meas 1 empty", 1031, "4", "16", "", "16.2", "", "", "请输入信号点1的测量电压值"},
        {"calibrate meas 2 empty", 1031, "4", "16", "4.1", "", "", "", "请输入信号点2的测量电压值"},
        {"calibrate not a number", 1031, "4", "16", "4.1x", "16.2", "", "", "请输入一个数字。"},
        {"calibrate equal readings", 1031, "4", "16", "8", "8", "", "", "标定数据无效，请重新采样"},
        {"calibrate zero at point 1", 1031, "4", "16", "0", "16", "", "", "标定数据无效，请重新采样"},
        {"calibrate beyond 16 bits", 1031, "4", "16", "0.01", "0.02", "", "", "标定数据无效，请重新采样"},
        {"write range empty", 1022, "4", "16", "", "", "", "-66", "请输入一个整数。"},
        {"write low not a number", 1022, "4", "16", "", "", "19768", "-6.6", "请输入一个整数。"},
        {"write range beyond 16 bits", 1022, "4", "16", "", "", "40000", "0", "Range超出范围(-32768～32767)"},
        {"write low beyond 16 bits", 1022, "4", "16", "", "", "20000", "-32769", "Low超出范围(-32768～32767)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSheet(TypeId::RD00, AoPage);
        Enter(c.out1, c.out2, c.meas1, c.meas2);
        ASSERT_TRUE(headless::Type(Page(), 1046, c.range));
        ASSERT_TRUE(headless::Type(Page(), 1047, c.low));
        ASSERT_TRUE(headless::Click(Page(), c.button));
        EXPECT_EQ(m_inst->RequestCount(), 0u);
        EXPECT_EQ(Boxes(), std::vector<CString>{c.message});
        TearDown();
        SetUp();
    }
}

// A 标定 that gives no valid pair leaves nothing on the page that 写入 could send.
TEST_F(AoTest, RefusedCalibrationClearsTheOldPair) {
    OpenSheet(TypeId::RD00, AoPage);
    Enter("4.0", "16.0", "4.1", "16.2");
    ASSERT_TRUE(headless::Click(Page(), 1031));
    ASSERT_EQ(Page().m_strRange, CString("19768"));
    Enter("4.0", "16.0", "8", "8");
    ASSERT_TRUE(headless::Click(Page(), 1031));
    EXPECT_EQ(Text(Page(), 1046), CString(""));
    EXPECT_EQ(Text(Page(), 1047), CString(""));
    // 写入 meets the emptied Range edit and stops at the integer check.
    ASSERT_TRUE(headless::Click(Page(), 1022));
    // The log was not cleared in this test, so the zero also shows that 标定 works without talking
    // to the instrument.
    EXPECT_EQ(m_inst->RequestCount(), 0u);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"标定数据无效，请重新采样", "请输入一个整数。"}));
}

// A list with nothing chosen stops 写入 and 读取.
TEST_F(AoTest, NoChannelChosenSendsNothing) {
    OpenSheet(TypeId::RD00, AoPage);
    // An index of -1 stands for no selection, and UpdateData(FALSE) carries it from the member to
    // the list.
    Page().m_nOutChannel = -1;
    Page().UpdateData(FALSE);
    ASSERT_TRUE(headless::Type(Page(), 1046, "20000"));
    ASSERT_TRUE(headless::Type(Page(), 1047, "0"));
    ASSERT_TRUE(headless::Click(Page(), 1022));
    ASSERT_TRUE(headless::Click(Page(), 1087));
    EXPECT_EQ(m_inst->RequestCount(), 0u);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择输出通道", "请选择输出通道"}));
}

// Test currents: the single-precision product truncated toward zero (32.767 x 1000 is
// 32766.998); -32.768 mA is the lowest the frame holds.
TEST_F(AoTest, TestCurrentsTruncateToMicroamperes) {
    OpenSheet(TypeId::RD00, AoPage);
    // 0.0019 mA is 1.9 microamperes and goes out as 1; blanks around the number in " 12.5 " are
    // accepted.
    for (const char* text : {"4.0", "20", "0.0019", "-32.768", "32.767", " 12.5 "}) {
        ASSERT_TRUE(headless::Type(Page(), 1039, text));
        ASSERT_TRUE(headless::Click(Page(), 1001));
    }
    EXPECT_EQ(m_sim->TestOutputs(), (std::vector<int16_t>{4000, 20000, 1, -32768, 32766, 12500}));
    EXPECT_TRUE(Boxes().empty());
}

// A failed write shows only the link's box; a failed read changes nothing.
TEST_F(AoTest, LinkFailuresChangeNothing) {
    OpenSheet(TypeId::RD00, AoPage);
    ASSERT_TRUE(headless::Type(Page(), 1046, "19768"));
    ASSERT_TRUE(headless::Type(Page(), 1047, "-66"));
    // The code 4 returns in the box text, and 0x42 is the function byte of the write frame; the
    // read below uses 0x41.
    m_inst->InjectFault({sim::Fault::kException, 4, 50, 0x42}, 1);
    ASSERT_TRUE(headless::Click(Page(), 1022));
    m_inst->InjectFault({sim::Fault::kException, 2, 50, 0x41}, 1);
    ASSERT_TRUE(headless::Click(Page(), 1087));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4", "仪表返回异常码2"}));
    // The typed pair outlives both failures: a failed write does not clear it and a failed read
    // does not replace it.
    EXPECT_EQ(Text(Page(), 1046), CString("19768"));
    EXPECT_EQ(Text(Page(), 1047), CString("-66"));
    EXPECT_TRUE(m_sim->CoefWrites().empty());
}

}  // namespace
