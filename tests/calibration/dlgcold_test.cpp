// The cold-junction page against the simulated instrument: the rounding of the
// ambient temperature, the exact frames of 采样, 写入 and 读取 on 16- and 32-bit
// instruments, the record of a write, the automatic routine over two ports, and
// the refusals.
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "aocoldfixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// On this page button 1001 is 采样, 1022 写入 and 1087 读取. Edit 1039 holds the ambient temperature,
// 1036 shows the reading and 1069 the result of the last write.
class ColdTest : public AoColdTest {
protected:
    CDlgcold& Page() { return m_sheet->m_dlgcold; }
};

TEST(ColdTenths, RoundsHalfAwayFromZeroAndRefusesWhatTheFieldCannotHold) {
    struct Case {
        float t;
        bool fits;
        int tenths;
    };
    // The rows with a half settle the rounding: -0.05 is -0.5 tenths and must give -1, where
    // rounding to even would give 0, and 12.35 is 123.5 tenths and must give 124, where cutting
    // would give 123. The limits are those of a signed 16-bit value, so 3276.7 fits as 32767 and
    // 3276.8 does not.
    const Case cases[] = {
        {25.0f, true, 250},   {12.35f, true, 124},  {-12.35f, true, -124},    {0.04f, true, 0},
        {-0.05f, true, -1},   {0.0f, true, 0},      {3276.7f, true, 32767},   {-3276.8f, true, -32768},
        {3276.8f, false, 0},  {-3276.9f, false, 0}, {1e30f, false, 0},
        {std::numeric_limits<float>::infinity(), false, 0}, {std::numeric_limits<float>::quiet_NaN(), false, 0},
    };
    for (const Case& c : cases) {
        // 12345 is no row's answer, so a call that reports success without storing a result fails
        // the comparison.
        int v = 12345;
        EXPECT_EQ(ColdJunctionTenths(c.t, &v), c.fits) << c.t;
        // On a refusal only the return value counts; what the output then holds is left open.
        if (c.fits) {
            EXPECT_EQ(v, c.tenths) << c.t;
        }
    }
}

// ---- frames and values by instrument kind ---------------------------------------------------

struct KindCase {
    const char* name;
    TypeId model;
    int32_t sensor;
    // From LJ03 on, 采样 shows the raw value shifted right by 8 bits: 0x00012345 becomes 0x123 =
    // 291, and -256 becomes -1.
    int shown;            // what 采样 shows
    const char* ambient;
    // RD00 sends the tenths in two bytes, high byte first, followed by two zero bytes: 25.0 is 250
    // = 00 FA. GC00 sends four bytes with the low one first: FA 00 00 00.
    Bytes write;          // the temperature write
    int32_t blockRaw;
    int16_t blockTenths;
    // Unlike 采样, 读取 shows the raw value of the block unshifted, so 0x00012345 appears as 74565.
    int readRaw;          // what 读取 shows
    // The temperature is the block's tenths divided by 10: 251 gives 25.1, whose float bits are
    // 0x41c8cccd.
    uint32_t readAmbientBits;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

const KindCase kKinds[] = {
    {"m4_25", TypeId::RD00, 300, 300, "25.0", {0x42, 0x19, 0x00, 0xFA, 0x00, 0x00}, 300, 251, 300, 0x41c8cccd},
    {"m4_neg", TypeId::RD00, -5, -5, "-12.35", {0x42, 0x19, 0xFF, 0x84, 0x00, 0x00}, -5, -124, -5, 0xc1466666},
    {"m17_minus_005", TypeId::LJ03, 0x00012345, 291, "-0.05", {0x42, 0x19, 0xFF, 0xFF, 0xFF, 0xFF}, 0x00012345, 251,
     74565, 0x41c8cccd},
    {"m24_25", TypeId::GC00, -256, -1, "25", {0x42, 0x19, 0xFA, 0x00, 0x00, 0x00}, -1, -1, -1, 0xbdcccccd},
};

class ColdKindTest : public ColdTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ColdKindTest, SampleWriteRead) {
    const KindCase& c = GetParam();
    OpenSheet(c.model, ColdPage);
    EXPECT_EQ(m_inst->RequestCount(), 0u);

    m_sim->SetSensor(c.sensor);
    ASSERT_TRUE(headless::Click(Page(), 1001));
    EXPECT_EQ(Page().m_nRaw, c.shown);
    EXPECT_EQ(Text(Page(), 1036), CString::Formatted("%d", c.shown));
    // The shown value has lost its low 8 bits, so these models keep the full reading in a second
    // member.
    if (IndexOf(c.model) >= IndexOf(TypeId::LJ03)) {
        EXPECT_EQ(Page().m_nRaw32, c.sensor);
    }

    ASSERT_TRUE(headless::Type(Page(), 1039, c.ambient));
    ASSERT_TRUE(headless::Click(Page(), 1022));
    // The log has not been cleared since the sheet opened, so it holds the sampling request and
    // then the write.
    EXPECT_EQ(Pdus(), (std::vector<Bytes>{{0x41, 0x15}, c.write}));
    EXPECT_EQ(Page().m_strWriteStatus, CString("成功"));
    EXPECT_EQ(Text(Page(), 1069), CString("成功"));

    // The record of the write: channel 0, the ambient temperature and the shown reading.
    const CBdRecord rec = Page().BuildRecord();
    EXPECT_EQ(rec.m_nChannel, 0);
    EXPECT_EQ(rec.m_strSignalType, CString("冷端"));
    EXPECT_EQ(Bits(rec.m_fVin1), Bits(Page().m_fAmbient));
    EXPECT_EQ(rec.m_nV11, c.shown);
    // The OR of these integers is zero only if each of them is zero.
    EXPECT_EQ(rec.m_nV12 | rec.m_nV21 | rec.m_nV22 | rec.m_nV31 | rec.m_nV32 | rec.m_nBd1 | rec.m_nBd2, 0);
    EXPECT_EQ(rec.m_fVin2 + rec.m_fVin3 + rec.m_fErr, 0.0f);

    // In the first row the block says 251 tenths where 250 was written, so the temperature shown
    // after 读取 must come from the block and not from the edit.
    m_sim->SetBlockCold(c.blockRaw, c.blockTenths);
    m_inst->ClearLog();
    ASSERT_TRUE(headless::Click(Page(), 1087));
    EXPECT_EQ(Pdus(), (std::vector<Bytes>{{0x41, 0x19}}));
    EXPECT_EQ(Page().m_nRaw, c.readRaw);
    EXPECT_EQ(Bits(Page().m_fAmbient), c.readAmbientBits) << Page().m_fAmbient;
    EXPECT_EQ(Text(Page(), 1036), CString::Formatted("%d", c.readRaw));
    // This page reports a good write in its status text, not in a box.
    EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColdKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- refusals and failures ----------------------------------------------------------------

// "成功" goes when a later write fails, whether the link fails or the value is refused.
TEST_F(ColdTest, FailedWriteClearsTheSuccessText) {
    OpenSheet(TypeId::RD00, ColdPage);
    ASSERT_TRUE(headless::Type(Page(), 1039, "25.0"));
    ASSERT_TRUE(headless::Click(Page(), 1022));
    ASSERT_EQ(Text(Page(), 1069), CString("成功"));

    m_inst->InjectFault({sim::Fault::kException, 4, 50, 0x42}, 1);
    ASSERT_TRUE(headless::Click(Page(), 1022));
    EXPECT_EQ(Page().m_strWriteStatus, CString(""));
    EXPECT_EQ(Text(Page(), 1069), CString(""));

    // A good write brings "成功" back, so the refusal below has a text to clear.
    ASSERT_TRUE(headless::Click(Page(), 1022));
    ASSERT_EQ(Text(Page(), 1069), CString("成功"));
    m_inst->ClearLog();
    // 3276.8 is 32768 tenths, one more than the field holds.
    ASSERT_TRUE(headless::Type(Page(), 1039, "3276.8"));
    ASSERT_TRUE(headless::Click(Page(), 1022));
    EXPECT_EQ(m_inst->RequestCount(), 0u);
    EXPECT_EQ(Text(Page(), 1069), CString(""));
    ASSERT_EQ(headless::MessageBoxes().size(), 2u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, CString("仪表返回异常码4"));
    EXPECT_EQ(headless::MessageBoxes()[1].text, CString("环境温度超出范围(-3276.8～3276.7)"));
    EXPECT_EQ(headless::MessageBoxes()[1].caption, CString("错误"));
    // The two entries are the first and third clicks; neither the faulted write nor the refused
    // one reached the record.
    EXPECT_EQ(m_sim->TemperatureWrites(), (std::vector<int32_t>{250, 250}));
}

// A temperature that is no number ends 写入 and 采样 before anything goes out.
TEST_F(ColdTest, TextThatIsNoNumberSendsNothing) {
    OpenSheet(TypeId::RD00, ColdPage);
    ASSERT_TRUE(headless::Type(Page(), 1039, "2S"));
    ASSERT_TRUE(headless::Click(Page(), 1022));
    // 采样 also takes in the page's fields before it sends, so a bad temperature stops it although
    // it does not need one.
    ASSERT_TRUE(headless::Click(Page(), 1001));
    EXPECT_EQ(m_inst->RequestCount(), 0u);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。", "请输入一个数字。"}));
}

// A failed 采样 or 读取 leaves the page as it was.
TEST_F(ColdTest, FailedReadsChangeNothing) {
    OpenSheet(TypeId::RD00, ColdPage);
    m_sim->SetSensor(300);
    ASSERT_TRUE(headless::Click(Page(), 1001));
    ASSERT_TRUE(headless::Type(Page(), 1039, "21.5"));
    // The instrument now holds other values than the page, so a read that got through would show.
    m_sim->SetSensor(999);
    m_sim->SetBlockCold(999, 999);
    // The count of 2 covers both clicks below, as 采样 and 读取 both use function 0x41.
    m_inst->InjectFault({sim::Fault::kException, 2, 50, 0x41}, 2);
    ASSERT_TRUE(headless::Click(Page(), 1001));
    ASSERT_TRUE(headless::Click(Page(), 1087));
    EXPECT_EQ(Page().m_nRaw, 300);
    EXPECT_EQ(Text(Page(), 1036), CString("300"));
    EXPECT_EQ(Text(Page(), 1039), CString("21.5"));
    EXPECT_EQ(Boxes().size(), 2u);
}

// ---- the automatic routine ------------------------------------------------------------------

class ColdAutoTest : public ColdTest {
protected:
    // A second instrument on port 1 (COM2).
    void AddSecondPort() {
        m_inst2 = std::make_unique<sim::InstrumentSim>(IndexOf(TypeId::RD00), 1);
        // The simulator's cold-junction part works on m_inst2 by reference, so the instrument has
        // to exist first and go last.
        m_sim2 = std::make_unique<sim::AoColdSim>(*m_inst2, sim::AoColdSim::FormsOf(4));
        // The order matters: the pseudo-terminal must exist before COM2 can be linked to it, and
        // the link before the port can be opened.
        ASSERT_FALSE(m_inst2->StartPty().empty());
        ASSERT_TRUE(m_inst2->LinkCom(2, m_work->Path() + "/data"));
        ASSERT_TRUE(m_main->m_comm[1].Open("COM2", 9600, 0, 0));
        m_main->m_nExtraPorts = 1;
    }
    // Closes the port before its instrument stops, and runs the base TearDown last because m_main
    // is still needed here. The null checks cover a set-up that ended early.
    void TearDown() override {
        if (m_main) m_main->m_comm[1].Close();
        m_sim2.reset();
        if (m_inst2) m_inst2->Stop();
        m_inst2.reset();
        ColdTest::TearDown();
    }
    // Members are destroyed in reverse order, so m_sim2 goes before the instrument it refers to.
    std::unique_ptr<sim::InstrumentSim> m_inst2;
    std::unique_ptr<sim::AoColdSim> m_sim2;
};

TEST_F(ColdAutoTest, WritesEveryPortInOrderAndStopsAtTheFirstFailure) {
    OpenSheet(TypeId::RD00, ColdPage);
    AddSecondPort();
    // A marker value: the automatic routine must leave the page's reading and status text alone.
    Page().m_nRaw = 77;
    EXPECT_TRUE(Page().AutoCalibrate(12.35f));
    EXPECT_EQ(m_sim->TemperatureWrites(), std::vector<int32_t>{124});
    EXPECT_EQ(m_sim2->TemperatureWrites(), std::vector<int32_t>{124});
    EXPECT_EQ(Page().m_nRaw, 77);
    EXPECT_EQ(Page().m_strWriteStatus, CString(""));

    // The fault sits on the first port only. The second would accept the write, so its unchanged
    // record proves that the routine stopped.
    m_inst->InjectFault({sim::Fault::kException, 4, 50, 0x42}, 1);
    EXPECT_FALSE(Page().AutoCalibrate(30.0f));
    EXPECT_EQ(m_sim2->TemperatureWrites(), std::vector<int32_t>{124});

    // A temperature the field cannot hold reaches no port.
    EXPECT_FALSE(Page().AutoCalibrate(-4000.0f));
    EXPECT_EQ(m_sim->TemperatureWrites(), std::vector<int32_t>{124});
    EXPECT_EQ(m_sim2->TemperatureWrites(), std::vector<int32_t>{124});
    // One box for each failed run, not one for each port.
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4", "环境温度超出范围(-3276.8～3276.7)"}));
}

}  // namespace
