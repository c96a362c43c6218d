// The maker-function commands of the main window against the simulated instrument:
// the exact request of each command, the decoding of each reply form, and the
// replies that must not count.
#include <cctype>
#include <functional>
#include <limits>

#include <ostream>

#include "tests/support/calfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One row of the frame table: the command to call, the model and channel the simulator starts
// with, and the exact bytes that must go out. The reply length follows from the data a command
// returns: pair16 expects 6 because address and function take 2 bytes and two 16-bit values take
// 4, while pair32 expects 2 + 8 = 10. A request holds neither address nor CRC; the test adds both.
struct FrameCase {
    const char* name;
    TypeId model;
    int channel;
    std::function<BOOL(CMainDlg&)> call;
    Bytes request;   // function and data
    size_t replyLen; // whole reply with address, without CRC
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FrameCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }


// Output targets for the lambdas in the table. They have static storage because lambdas at
// namespace scope cannot capture locals. The frame test does not look at the values, so it does
// not matter that the rows share them.
short s1, s2;
int i1, i2;
float f1, f2;

// The second request byte carries the channel, counted from a base that changes with the channel
// range. Signal type: channel 0 gives 0x0F and channel 2 gives 0x0F + 2 = 0x11; channel 3 starts
// again at 0x1D, so channel 15 gives 0x1D + 12 = 0x29; XD00 channel 16 uses 0x4A. The rows sit on
// both sides of these steps. Some ext reads send 0x16 whatever the channel, as with XB00 type 23
// on channel 3, so model and signal type matter there too.
const FrameCase kFrames[] = {
    {"pair16 ch2", TypeId::RD00, 2, [](CMainDlg& d) { return d.ReadCalPair16(&s1, &s2, 0); }, {0x41, 0x14}, 6},
    {"pair16 ch3", TypeId::LJ00, 3, [](CMainDlg& d) { return d.ReadCalPair16(&s1, &s2, 0); }, {0x41, 0x2A}, 6},
    {"pair16 ch16", TypeId::LJ00, 16, [](CMainDlg& d) { return d.ReadCalPair16(&s1, &s2, 0); }, {0x41, 0x37}, 6},
    {"pair32 ch0", TypeId::XB00, 0, [](CMainDlg& d) { return d.ReadCalPair32(&i1, &i2, 0); }, {0x41, 0x12}, 10},
    {"pair32 ch15", TypeId::XD00, 15, [](CMainDlg& d) { return d.ReadCalPair32(&i1, &i2, 0); }, {0x41, 0x36}, 10},
    {"pair32 ch16", TypeId::XD00, 16, [](CMainDlg& d) { return d.ReadCalPair32(&i1, &i2, 0); }, {0x41, 0x76}, 10},
    {"cold word", TypeId::RD00, 1, [](CMainDlg& d) { return d.ReadCalWord(&s1, 0); }, {0x41, 0x15}, 4},
    {"cold dword", TypeId::NS00, 1, [](CMainDlg& d) { return d.ReadCalDword(&i1, 0); }, {0x41, 0x15}, 6},
    {"coef16 ch2", TypeId::RD00, 2, [](CMainDlg& d) { return d.ReadCoefInt16(25, &s1, &s2, 0); }, {0x41, 0x18}, 42},
    {"coef16 ch3", TypeId::LJ00, 3, [](CMainDlg& d) { return d.ReadCoefInt16(25, &s1, &s2, 0); }, {0x41, 0x37}, 42},
    {"coef16 ch20", TypeId::LJ00, 20, [](CMainDlg& d) { return d.ReadCoefInt16(25, &s1, &s2, 0); }, {0x41, 0x48}, 42},
    {"coef32 ch15", TypeId::XD00, 15, [](CMainDlg& d) { return d.ReadCoefInt32(21, &i1, &i2, 0); }, {0x41, 0x43}, 50},
    {"coef32 ch16", TypeId::XD00, 16, [](CMainDlg& d) { return d.ReadCoefInt32(21, &i1, &i2, 0); }, {0x41, 0xA2}, 50},
    {"coefF ch1", TypeId::XB00, 1, [](CMainDlg& d) { return d.ReadCoefFloat(11, &f1, &f2, 0); }, {0x41, 0x17}, 50},
    {"ext t19 ch1 m31", TypeId::XB00, 1, [](CMainDlg& d) { return d.ReadCoefInt32Ext(19, &i1, &i2, 0); },
     {0x41, 0x16}, 82},
    {"ext t19 ch1 m40", TypeId::ZC00Acq, 1, [](CMainDlg& d) { return d.ReadCoefInt32Ext(19, &i1, &i2, 0); },
     {0x41, 0x17}, 82},
    {"ext t20 ch1 m31", TypeId::XB00, 1, [](CMainDlg& d) { return d.ReadCoefInt32Ext(20, &i1, &i2, 0); },
     {0x41, 0x17}, 82},
    {"ext t23 ch3 m31", TypeId::XB00, 3, [](CMainDlg& d) { return d.ReadCoefInt32Ext(23, &i1, &i2, 0); },
     {0x41, 0x16}, 82},
    {"ext t18 ch3 m15", TypeId::LJ02, 3, [](CMainDlg& d) { return d.ReadCoefInt32Ext(18, &i1, &i2, 0); },
     {0x41, 0x37}, 82},
    {"ext t18 ch3 m56", TypeId::GA00T, 3, [](CMainDlg& d) { return d.ReadCoefInt32Ext(18, &i1, &i2, 0); },
     {0x41, 0x37}, 82},
    {"ext t18 ch2 m22", TypeId::NW70, 2, [](CMainDlg& d) { return d.ReadCoefInt32Ext(18, &i1, &i2, 0); },
     {0x41, 0x18}, 82},
    {"ext t18 ch16 m32", TypeId::XD00, 16, [](CMainDlg& d) { return d.ReadCoefInt32Ext(18, &i1, &i2, 0); },
     {0x41, 0xA2}, 82},
    {"ext t19 ch1 m18", TypeId::NS00, 1, [](CMainDlg& d) { return d.ReadCoefInt32Ext(19, &i1, &i2, 0); },
     {0x41, 0x17}, 82},
    {"ext t19 ch1 m20", TypeId::NW00, 1, [](CMainDlg& d) { return d.ReadCoefInt32Ext(19, &i1, &i2, 0); },
     {0x41, 0x17}, 82},
    {"ext t23 ch2 m21", TypeId::NW60, 2, [](CMainDlg& d) { return d.ReadCoefInt32Ext(23, &i1, &i2, 0); },
     {0x41, 0x18}, 82},
    {"ext t18 ch3 m16", TypeId::GL02, 3, [](CMainDlg& d) { return d.ReadCoefInt32Ext(18, &i1, &i2, 0); },
     {0x41, 0x37}, 82},
    {"ext t19 ch1 m23", TypeId::GA00, 1, [](CMainDlg& d) { return d.ReadCoefInt32Ext(19, &i1, &i2, 0); },
     {0x41, 0x16}, 82},
    {"ext t18 ch3 m23", TypeId::GA00, 3, [](CMainDlg& d) { return d.ReadCoefInt32Ext(18, &i1, &i2, 0); },
     {0x41, 0x16}, 82},
    {"ext t19 ch2 m39", TypeId::NZ10, 2, [](CMainDlg& d) { return d.ReadCoefInt32Ext(19, &i1, &i2, 0); },
     {0x41, 0x16}, 82},
    {"ext t23 ch3 m44", TypeId::VB10, 3, [](CMainDlg& d) { return d.ReadCoefInt32Ext(23, &i1, &i2, 0); },
     {0x41, 0x16}, 82},
    {"type ch0", TypeId::RD00, 0, [](CMainDlg& d) { return d.SetSignalType(25, 0); }, {0x42, 0x0F, 25}, 3},
    {"type ch2", TypeId::RD00, 2, [](CMainDlg& d) { return d.SetSignalType(22, 0); }, {0x42, 0x11, 22}, 3},
    {"type ch3", TypeId::LJ00, 3, [](CMainDlg& d) { return d.SetSignalType(28, 0); }, {0x42, 0x1D, 28}, 3},
    {"type ch15", TypeId::LJ00, 15, [](CMainDlg& d) { return d.SetSignalType(28, 0); }, {0x42, 0x29, 28}, 3},
    {"type ch16", TypeId::XD00, 16, [](CMainDlg& d) { return d.SetSignalType(19, 0); }, {0x42, 0x4A, 19}, 3},
    {"write16", TypeId::RD00, 0, [](CMainDlg& d) { return d.WriteCoefPair(1000, -1, 0); },
     {0x42, 0x16, 0x03, 0xE8, 0xFF, 0xFF}, 3},
    {"write16 m14 ch3", TypeId::LJ40, 3, [](CMainDlg& d) { return d.WriteCoefPair(-32768, 32767, 0); },
     {0x42, 0x37, 0x80, 0x00, 0x7F, 0xFF}, 3},
    {"write32", TypeId::ZC00Acq, 0, [](CMainDlg& d) { return d.WriteCoefPair(1000, -1, 0); },
     {0x42, 0x16, 0xE8, 0x03, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, 3},
    {"write32 m15 ch16", TypeId::LJ02, 16, [](CMainDlg& d) { return d.WriteCoefPair(0x12345678, 40000, 0); },
     {0x42, 0xA2, 0x78, 0x56, 0x34, 0x12, 0x40, 0x9C, 0x00, 0x00}, 3},
    // 1.5f is 3F C0 00 00, -2.0f is C0 00 00 00: each goes low-order word first.
    {"floats", TypeId::XB00, 0, [](CMainDlg& d) { return d.WriteCoefFloats(1.5f, -2.0f, 0); },
     {0x42, 0x16, 0x00, 0x00, 0x3F, 0xC0, 0x00, 0x00, 0xC0, 0x00}, 3},
};

// WithParamInterface adds the parameter to the existing CalTest fixture. A separate class is
// needed because GoogleTest does not let TEST_F and TEST_P tests share one suite.
class CalCommandTest : public CalTest, public ::testing::WithParamInterface<FrameCase> {};

}  // namespace

TEST_P(CalCommandTest, SendsExactFrameAndAcceptsItsReply) {
    const FrameCase& fc = GetParam();
    StartInstrument(fc.model, fc.channel, false);
    const uint8_t fn = fc.request[0];
    const size_t replyLen = fc.replyLen;
    // The hook replaces the simulator's own answer for this function code. It captures copies, so
    // it does not depend on the locals of this test.
    m_inst->SetHook(fn, [fn, replyLen](const Bytes&) -> std::optional<Bytes> {
        // The hook returns the reply without its address, hence one byte less: a replyLen of 6
        // becomes the function code and four zeros. For the 0x42 commands the single byte after
        // the function code is then 0, which the command must take as success.
        Bytes r(replyLen - 1, 0);
        r[0] = fn;
        return r;
    });
    EXPECT_TRUE(fc.call(*m_main));
    // One command must be one request. A hidden retry or an extra query would still leave a
    // correct last frame, so the count is checked separately.
    ASSERT_EQ(m_inst->RequestCount(), 1u);
    // The whole frame is compared, with address 1 in front and the CRC behind. The row "type ch0"
    // gives 01 42 0F 19 and then the CRC, 0x19 being signal type 25.
    EXPECT_EQ(m_inst->LastRequest(), sim::InstrumentSim::WithCrc([&] {
                  Bytes b{0x01};
                  b.insert(b.end(), fc.request.begin(), fc.request.end());
                  return b;
              }()));
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Frames, CalCommandTest, ::testing::ValuesIn(kFrames),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "pair16 ch2" becomes "pair16_ch2". Two rows must not end
                             // up with the same name after the replacement, because duplicates are
                             // rejected when the suite is registered.
                             std::string n = info.param.name;
                             // The cast below is needed because isalnum is undefined for a
                             // negative char.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Both wire orders of the samples, widened with sign.
TEST_F(CalTest, SamplesDecodeInBothWidths) {
    StartInstrument(TypeId::RD00, 1);
    // The second value is negative, so a decoder that swapped the bytes FF FE or lost the sign
    // could not return -2.
    m_cal->SetRaw(1, 12345, -2);
    short a = 0, b = 0;
    ASSERT_TRUE(m_main->ReadCalPair16(&a, &b, 0));
    EXPECT_EQ(a, 12345);
    EXPECT_EQ(b, -2);
    m_cal->SetColdRaw(-300);
    // The same variable is reused, so it still holds 12345 and the check fails if the command
    // leaves its output alone.
    ASSERT_TRUE(m_main->ReadCalWord(&a, 0));
    EXPECT_EQ(a, -300);
}

TEST_F(CalTest, SamplesDecodeLittleEndian32) {
    StartInstrument(TypeId::XB00, 17);
    // The four bytes of 0x12345678 all differ, so any swap of bytes or words shows. -70000 does
    // not fit 16 bits: keeping just its low half would give -4464.
    m_cal->SetRaw(17, 0x12345678, -70000);
    int a = 0, b = 0;
    ASSERT_TRUE(m_main->ReadCalPair32(&a, &b, 0));
    EXPECT_EQ(a, 0x12345678);
    EXPECT_EQ(b, -70000);
    m_cal->SetColdRaw(-123456);
    ASSERT_TRUE(m_main->ReadCalDword(&a, 0));
    EXPECT_EQ(a, -123456);
}

// Every signal type each block form holds comes from its own place in the block;
// the instrument fills every slot with distinct values so a wrong offset shows.
TEST_F(CalTest, CoefficientBlock16PairsByType) {
    StartInstrument(TypeId::LJ00, 5);
    const int types[] = {28, 25, 26, 22, 20, 21, 14, 11, 13, 17};
    // All slots are filled before the first read, so two types that shared a slot would show as a
    // wrong value. Type 28 holds 1028 and -1028, which also tells the first value of a pair from
    // the second.
    for (int t : types) m_cal->SetCoef(5, t, 1000 + t, -(1000 + t));
    for (int t : types) {
        short a = 0, b = 0;
        ASSERT_TRUE(m_main->ReadCoefInt16(t, &a, &b, 0)) << t;
        EXPECT_EQ(a, 1000 + t) << t;
        EXPECT_EQ(b, -(1000 + t)) << t;
    }
    // The 16-bit block has no place for type 19. The command still returns TRUE and leaves the
    // outputs as they were, so a caller has to initialise them and cannot take TRUE as proof that
    // a value arrived.
    short a = 7, b = 8;
    ASSERT_TRUE(m_main->ReadCoefInt16(19, &a, &b, 0));
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 8);
}

TEST_F(CalTest, CoefficientBlock32PairsByType) {
    StartInstrument(TypeId::XD00, 20);
    // ReadCoefInt32 and ReadCoefFloat work with the 50-byte reply of the frame table, not the
    // 82-byte one of the ext form, so the long block is switched off before any read.
    m_cal->SetLongBlock(false);
    // Both ends of the 32-bit value are in use: type 25 gives 0x19000001, which swapped words
    // would turn into 0x00011900. The second value is -0x190000, whose low half is zero, so it is
    // lost if the upper word is dropped.
    for (int t : {25, 22, 21, 20}) m_cal->SetCoef(20, t, 0x01000000 * t + 1, -(0x10000 * t));
    m_cal->SetCoefFloat(20, 14, 1.25f, -3.5f);
    for (int t : {25, 22, 21, 20}) {
        int a = 0, b = 0;
        ASSERT_TRUE(m_main->ReadCoefInt32(t, &a, &b, 0)) << t;
        EXPECT_EQ(a, 0x01000000 * t + 1) << t;
        EXPECT_EQ(b, -(0x10000 * t)) << t;
    }
    float fa = 0, fb = 0;
    ASSERT_TRUE(m_main->ReadCoefFloat(14, &fa, &fb, 0));
    EXPECT_EQ(fa, 1.25f);
    EXPECT_EQ(fb, -3.5f);
    // 0.001 has no exact binary form, yet plain equality holds because the four bytes of the float
    // travel unchanged and no arithmetic touches them.
    m_cal->SetCoefFloat(20, 11, 1e-3f, 42.0f);
    ASSERT_TRUE(m_main->ReadCoefFloat(11, &fa, &fb, 0));
    EXPECT_EQ(fa, 1e-3f);
    EXPECT_EQ(fb, 42.0f);
    // Type 23 has a slot in the ext block but not in this one, so the call succeeds without
    // writing its outputs.
    int a = 5, b = 6;
    ASSERT_TRUE(m_main->ReadCoefInt32(23, &a, &b, 0));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
}

TEST_F(CalTest, CoefficientBlock32ExtPairsByType) {
    StartInstrument(TypeId::NS00, 0);
    const int types[] = {23, 20, 19, 18, 14, 11, 13, 17};
    // The smallest first value is 100000 * 11 = 1100000, beyond 16 bits, and the second is a small
    // negative number that needs its sign carried through all four bytes.
    for (int t : types) m_cal->SetCoef(0, t, 100000 * t, -t);
    for (int t : types) {
        int a = 0, b = 0;
        ASSERT_TRUE(m_main->ReadCoefInt32Ext(t, &a, &b, 0)) << t;
        EXPECT_EQ(a, 100000 * t) << t;
        EXPECT_EQ(b, -t) << t;
    }
}

TEST_F(CalTest, RefusedSignalTypeFails) {
    StartInstrument(TypeId::RD00, 0);
    // The refusal is an ordinary reply whose content says no. It must give FALSE with the board
    // message, in contrast to an exception reply, which is reported with its code.
    m_cal->RefuseType(25);
    EXPECT_FALSE(m_main->SetSignalType(25, 0));
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, CString("设置信号类型失败，检查采集板是否正常"));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, CString("错误"));
    EXPECT_EQ(headless::MessageBoxes()[0].Icon(), static_cast<UINT>(MB_ICONERROR));
    // Only type 25 is refused, so the next type must go through and be the one the simulator holds
    // for channel 0.
    EXPECT_TRUE(m_main->SetSignalType(22, 0));
    EXPECT_EQ(m_cal->SignalType(0), 22);
}

// A reply that is not complete, comes from another function or is an exception
// does not count: FALSE, the link's box, outputs untouched.
TEST_F(CalTest, IncompleteOrExceptionRepliesDoNotCount) {
    struct Case {
        sim::Fault fault;
        const char* box;
    };
    const Case cases[] = {
        {{sim::Fault::kException, 2}, "仪表返回异常码2"},
        {{sim::Fault::kWrongFunction}, "接收数据错误"},
        {{sim::Fault::kWrongAddress}, "接收数据错误"},
        {{sim::Fault::kTruncate, 4}, "接收数据错误"},
    };
    StartInstrument(TypeId::RD00, 0);
    m_cal->SetRaw(0, 11, 22);
    m_cal->SetCoef(0, 25, 33, 44);
    for (const Case& c : cases) {
        headless::ClearMessageBoxes();
        // The fault is armed again before each command, so each of the three command kinds meets
        // it on its own request.
        m_inst->InjectFault(c.fault, 1);
        // The start values differ from the 11, 22, 33 and 44 held by the simulator, so any write
        // to the outputs shows.
        short a = -5, b = -6;
        EXPECT_FALSE(m_main->ReadCalPair16(&a, &b, 0)) << c.box;
        EXPECT_EQ(a, -5);
        EXPECT_EQ(b, -6);
        ASSERT_EQ(headless::MessageBoxes().size(), 1u) << c.box;
        EXPECT_EQ(headless::MessageBoxes()[0].text, CString(c.box));
        m_inst->InjectFault(c.fault, 1);
        EXPECT_FALSE(m_main->ReadCoefInt16(25, &a, &b, 0)) << c.box;
        EXPECT_EQ(a, -5);
        m_inst->InjectFault(c.fault, 1);
        EXPECT_FALSE(m_main->SetSignalType(25, 0)) << c.box;
    }
    // An exception to the signal type is a failure, not a status.
    headless::ClearMessageBoxes();
    m_inst->InjectFault({sim::Fault::kException, 4}, 1);
    EXPECT_FALSE(m_main->SetSignalType(25, 0));
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, CString("仪表返回异常码4"));
}

// A 16-bit instrument never gets a cut value; the 32-bit form carries any int.
TEST_F(CalTest, WritesOnlyWhatTheRegistersHold) {
    StartInstrument(TypeId::RD00, 0);
    struct Case {
        int a, b;
    };
    // 32768 and -32769 lie just outside the range of a short, one in each argument. 70000 would be
    // cut to 4464, a plausible but wrong coefficient.
    for (Case c : {Case{32768, 0}, Case{0, -32769}, Case{70000, 5}}) {
        headless::ClearMessageBoxes();
        EXPECT_FALSE(m_main->WriteCoefPair(c.a, c.b, 0));
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, CString("标定数据无效，请重新采样"));
    }
    // The range is checked before anything is sent, so a refused pair leaves the instrument's old
    // coefficients in place.
    EXPECT_EQ(m_inst->RequestCount(), 0u);
    headless::ClearMessageBoxes();
    // NaN and infinity are refused in either position, each call with its own box and without a
    // request.
    EXPECT_FALSE(m_main->WriteCoefFloats(std::numeric_limits<float>::quiet_NaN(), 1.0f, 0));
    EXPECT_FALSE(m_main->WriteCoefFloats(1.0f, std::numeric_limits<float>::infinity(), 0));
    EXPECT_EQ(m_inst->RequestCount(), 0u);
    EXPECT_EQ(headless::MessageBoxes().size(), 2u);
}
