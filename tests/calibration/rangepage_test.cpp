// The six input-range pages in a calibration sheet, against the simulated
// instrument: start, three samples, calibrate, write and read back, with the
// results compared to the bit.
#include <cstring>

#include <ostream>

#include "tests/support/calfixture.h"
#include "calibration/biaodingsheet.h"

namespace {

// Selects a page at run time. The names follow the dialog members: P20mv leads to the page that
// records "0~20mA" and P20ma to the one that records "0~20mV".
enum PageId { P20mv, P20ma, P100mv, P40mv, P5v, P10ma };

// The buttons that sample the low, high and check points, in the order of the pairs in Raw6.
const int kSampleIds[3] = {1001, 1024, 1030};

struct Raw6 {
    int v[6];  // low 1, low 2, high 1, high 2, check 1, check 2
};
const Raw6 kBase = {{100, 102, 20100, 20104, 10110, 10112}};
// The base readings times 256: shifted right by 8 they show the same numbers, while the
// coefficients come out 256 times larger.
const Raw6 kBaseWide = {{100 * 256, 102 * 256, 20100 * 256, 20104 * 256, 10110 * 256, 10112 * 256}};

class RangePageTest : public CalTest {
protected:
    // StartInstrument takes the channel before the version, the reverse of this helper.
    void OpenSheet(TypeArg model, const char* version, int channel = 0) {
        CalSheetTest::StartInstrument(model, channel, version);
        // A failed ASSERT inside StartInstrument returns only from that call, so this check keeps
        // the sheet from being built without an instrument.
        if (HasFatalFailure()) return;
        BuildSheet(true);
    }
    template <typename Page>
    void Show(Page& page) {
        ShowPage(&page);
    }
    // Loads the simulator with one pair of readings and then presses the matching sample button,
    // point by point. The values must be set before the click, as the click fetches them. A failed
    // click ends only this helper.
    template <typename Page>
    void SampleAll(Page& page, const Raw6& raw) {
        for (int p = 0; p < 3; ++p) {
            m_cal->SetRaw(m_main->m_nChannel, raw.v[2 * p], raw.v[2 * p + 1]);
            ASSERT_TRUE(headless::Click(page, kSampleIds[p]));
        }
    }
};

// ---- the whole round on every page, 16- and 32-bit ----------------------------------------

struct FlowCase {
    const char* name;
    PageId page;
    TypeId model;
    int signalType;     // sent by 开始 and again by 写入
    int slotType;       // where the instrument files the pair and the page reads it back
    bool longBlock;
    Raw6 raw;
    int range, low;
    // The error at the check point in percent of full scale, as float bits. For kBase the averages
    // are 101, 20102 and 10111, so the check reads (10111 - 101) / 20001 = 50.0475 percent where
    // 50 is right, and the error is about 0.0475.
    uint32_t errorBits;
    const char* record;
};
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }


// The 16-bit rows file the pair under the type they send. Some 32-bit rows do not: mA20_m31 sends
// 22 and files under 20, V5_m15 sends 28 and files under 23. The wide Low is 101 x 256 = 25856 and
// the wide Range 20102 x 256 = 5146112. The 100 mV rows differ in the last bits of the error
// because the same ratio rounds differently there.
const FlowCase kFlows[] = {
    {"mA20_m4", P20mv, TypeId::RD00, 25, 25, true, kBase, 20102, 101, 0x3d428d00, "0~20mA"},
    {"mV20_m4", P20ma, TypeId::RD00, 20, 20, true, kBase, 20102, 101, 0x3d428d00, "0~20mV"},
    {"mV100_m4", P100mv, TypeId::RD00, 22, 22, true, kBase, 20102, 101, 0x3d428c00, "0~100mV"},
    {"mV40_m4", P40mv, TypeId::RD00, 21, 21, true, kBase, 20102, 101, 0x3d428d00, "0~40mV"},
    {"V5_m4", P5v, TypeId::RD00, 28, 28, true, kBase, 20102, 101, 0x3d428d00, "0~5V"},
    {"mA10_m4", P10ma, TypeId::RD00, 26, 26, true, kBase, 20102, 101, 0x3d428d00, "0~10mA"},
    {"mA20_m31", P20mv, TypeId::XB00, 22, 20, true, kBaseWide, 5146112, 25856, 0x3d428d00, "0~20mA"},
    {"mA20_m18", P20mv, TypeId::NS00, 22, 20, true, kBaseWide, 5146112, 25856, 0x3d428d00, "0~20mA"},
    {"mV20_m20", P20ma, TypeId::NW00, 18, 18, true, kBaseWide, 5146112, 25856, 0x3d428d00, "0~20mV"},
    {"mV100_m17", P100mv, TypeId::LJ03, 22, 21, false, kBaseWide, 5146112, 25856, 0x3d428c00, "0~100mV"},
    {"mV100_m20", P100mv, TypeId::NW00, 19, 19, true, kBaseWide, 5146112, 25856, 0x3d428c00, "0~100mV"},
    {"mV100_m31", P100mv, TypeId::XB00, 19, 21, false, kBaseWide, 5146112, 25856, 0x3d428c00, "0~100mV"},
    {"V5_m15", P5v, TypeId::LJ02, 28, 23, true, kBaseWide, 5146112, 25856, 0x3d428d00, "0~5V"},
    {"V5_m18", P5v, TypeId::NS00, 23, 23, true, kBaseWide, 5146112, 25856, 0x3d428d00, "0~5V"},
    {"V5_m31", P5v, TypeId::XB00, 25, 23, true, kBaseWide, 5146112, 25856, 0x3d428d00, "0~5V"},
};

class RangeFlowTest : public RangePageTest, public ::testing::WithParamInterface<FlowCase> {
protected:
    // A template because the pages are separate classes that share member names and control ids.
    // 1073 is 开始, 1031 标定, 1022 写入 and 1087 读取; 1068, 1069 and 1070 show the start, write and
    // wiring texts.
    template <typename Page>
    void Run(Page& page, const FlowCase& c) {
        Show(page);
        m_cal->SetLongBlock(c.longBlock);
        // Needed only where the two types differ; otherwise the simulator files the pair under the
        // type it was sent.
        if (c.slotType != c.signalType) m_cal->MapTypeToSlot(c.signalType, c.slotType);

        ASSERT_TRUE(headless::Click(page, 1073));
        EXPECT_EQ(m_cal->SignalType(0), c.signalType);
        EXPECT_EQ(page.m_strStartStatus, CString("成功"));
        EXPECT_EQ(Text(page, 1068), CString("成功"));

        SampleAll(page, c.raw);
        // 32-bit readings show shifted right by 8 bits.
        const int shift = IndexOf(c.model) >= IndexOf(TypeId::LJ02) ? 8 : 0;
        // For a wide row 25600 >> 8 gives 100; for a 16-bit row the shift is 0 and the raw value
        // shows as it is.
        EXPECT_EQ(page.m_nRawLow1, c.raw.v[0] >> shift);
        EXPECT_EQ(page.m_nRawLow2, c.raw.v[1] >> shift);
        EXPECT_EQ(page.m_nRawHigh1, c.raw.v[2] >> shift);
        EXPECT_EQ(page.m_nRawHigh2, c.raw.v[3] >> shift);
        EXPECT_EQ(page.m_nRawCheck1, c.raw.v[4] >> shift);
        EXPECT_EQ(page.m_nRawCheck2, c.raw.v[5] >> shift);
        EXPECT_EQ(Text(page, 1043), CString::Formatted("%d", c.raw.v[4] >> shift));

        ASSERT_TRUE(headless::Click(page, 1031));
        EXPECT_EQ(page.m_nRange, c.range);
        EXPECT_EQ(page.m_nLow, c.low);
        EXPECT_EQ(Bits(page.m_fError), c.errorBits);
        EXPECT_EQ(Text(page, 1070), CString(""));

        // Empties the slot, so the read-back at the end can find only what this write stored.
        m_cal->SetCoef(0, c.slotType, 0, 0);
        const size_t typeSets = m_cal->TypeSets().size();
        ASSERT_TRUE(headless::Click(page, 1022));
        // 写入 sends the signal type again before the pair, hence exactly one more entry.
        EXPECT_EQ(m_cal->TypeSets().size(), typeSets + 1);
        ASSERT_EQ(m_cal->Writes().size(), 1u);
        EXPECT_EQ(m_cal->Writes()[0].first, c.range);
        EXPECT_EQ(m_cal->Writes()[0].second, c.low);
        // After two leading bytes, a 16-bit pair takes two bytes for each value (6 in all) and a
        // 32-bit pair four (10 in all).
        EXPECT_EQ(m_cal->Writes()[0].pdu.size(), IndexOf(c.model) >= IndexOf(TypeId::LJ02) ? 10u : 6u);
        EXPECT_EQ(page.m_strWriteStatus, CString("成功"));
        EXPECT_EQ(Text(page, 1069), CString("成功"));

        const CBdRecord rec = page.BuildRecord();
        // The record counts channels from 1, while the simulator calls above count from 0.
        EXPECT_EQ(rec.m_nChannel, 1);
        EXPECT_EQ(rec.m_strSignalType, CString(c.record));
        EXPECT_EQ(rec.m_nV11, c.raw.v[0] >> shift);
        EXPECT_EQ(rec.m_nV32, c.raw.v[5] >> shift);
        EXPECT_EQ(rec.m_fVin2, page.m_fInHigh);
        EXPECT_EQ(rec.m_nBd1, c.range);
        EXPECT_EQ(rec.m_nBd2, c.low);
        EXPECT_EQ(Bits(rec.m_fErr), c.errorBits);

        // Read back what the instrument stored.
        page.m_nRange = 0;
        page.m_nLow = 0;
        // Copies the zeroed members to the edits, so neither place still holds the calibrated pair
        // when 读取 runs.
        page.UpdateData(FALSE);
        ASSERT_TRUE(headless::Click(page, 1087));
        EXPECT_EQ(page.m_nRange, c.range);
        EXPECT_EQ(page.m_nLow, c.low);
        EXPECT_EQ(Text(page, 1046), CString::Formatted("%d", c.range));

        // The text after << is evaluated only when the expectation fails, so indexing the first
        // box is harmless on an empty list.
        EXPECT_TRUE(headless::MessageBoxes().empty()) << headless::MessageBoxes()[0].text.GetString();
    }
};

}  // namespace

TEST_P(RangeFlowTest, StartSampleCalibrateWriteReadBack) {
    const FlowCase& c = GetParam();
    OpenSheet(c.model, "V5.00");
    // Turns the run-time id into the page's static type, which the template needs.
    switch (c.page) {
    case P20mv: Run(m_sheet->m_dlg20mv, c); break;
    case P20ma: Run(m_sheet->m_dlg20ma, c); break;
    case P100mv: Run(m_sheet->m_dlg100mv, c); break;
    case P40mv: Run(m_sheet->m_dlg40mv, c); break;
    case P5v: Run(m_sheet->m_dlg5v, c); break;
    case P10ma: Run(m_sheet->m_dlg10ma, c); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, RangeFlowTest, ::testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the arithmetic and the wiring test on the 0-20 mA page -------------------------------

struct ExampleCase {
    const char* name;
    TypeId model;
    // The version decides the sign a correctly wired 16-bit instrument must read: positive for
    // "V5.00", negative for "V4.00" and "V1.00".
    const char* version;
    float inLow, inHigh, inCheck;
    Raw6 raw;
    // True where the readings have the wrong sign for the firmware, so 标定 must report "接反" and
    // leave the coefficients alone.
    bool reversed;
    int range, low;
    uint32_t errorBits;
};
void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }


// kBase with the sign turned: correct wiring on old firmware, reversed wiring on new.
const Raw6 kNegated = {{-100, -102, -20100, -20104, -10110, -10112}};

// Rows marked reversed keep the preset 7 and 8 and show an error of exactly 100 (0x42c80000). In
// live_zero_inputs the slope is (20102 - 4101) / 16 = 1000.0625 per mA, so Low at 0 mA is 4101 -
// 4000.25. Its error uses the cut Low: (12111 - 100) / 20002 = 60.049 percent against 60.
const ExampleCase kExamples[] = {
    {"new_firmware", TypeId::RD00, "V5.00", 0, 20, 10, kBase, false, 20102, 101, 0x3d428d00},
    {"old_firmware_negated", TypeId::RD00, "V4.00", 0, 20, 10, kNegated, false, -20102, -101, 0x3d428d00},
    {"old_firmware_V1_negated", TypeId::RD00, "V1.00", 0, 20, 10, kNegated, false, -20102, -101, 0x3d428d00},
    {"old_firmware_positive", TypeId::RD00, "V4.00", 0, 20, 10, kBase, true, 7, 8, 0x42c80000},
    {"new_firmware_negated", TypeId::RD00, "V5.00", 0, 20, 10, kNegated, true, 7, 8, 0x42c80000},
    // 32-bit instruments read a correct input positive whatever the version text.
    {"wide_negated", TypeId::XB00, "V4.00", 0, 20, 10, {{-25600, -26112, -5145600, -5146624, -2588160, -2588672}}, true,
     7, 8, 0x42c80000},
    // Low computes to 100.75012 and is cut to 100.
    {"live_zero_inputs", TypeId::RD00, "V5.00", 4, 20, 12, {{4100, 4102, 20100, 20104, 12110, 12112}}, false, 20102,
     100, 0x3d48af00},
    // An exact check point shows 0.0001, not 0.
    {"exact_check", TypeId::RD00, "V5.00", 0, 20, 10, {{100, 100, 20100, 20100, 10100, 10100}}, false, 20100, 100,
     0x38d1b717},
    // Zero readings pass the wiring test on old firmware.
    {"old_firmware_zero_high", TypeId::RD00, "V4.00", 0, 20, 10, {{-20000, -20000, 0, 0, -10000, -10000}}, false, 0,
     -20000, 0x38d1b717},
};

class RangeExampleTest : public RangePageTest, public ::testing::WithParamInterface<ExampleCase> {};

TEST_P(RangeExampleTest, ComputesToTheBit) {
    const ExampleCase& c = GetParam();
    OpenSheet(c.model, c.version);
    CDlg20mv& page = m_sheet->m_dlg20mv;
    Show(page);
    // Presets that no calculated row expects, so a reversed 标定 that touched the coefficients would
    // show.
    page.m_nRange = 7;
    page.m_nLow = 8;
    page.m_fInLow = c.inLow;
    page.m_fInHigh = c.inHigh;
    page.m_fInCheck = c.inCheck;
    // The handlers take in the edits before they work, so inputs set only in the members would be
    // overwritten by the first sample click.
    page.UpdateData(FALSE);
    SampleAll(page, c.raw);
    ASSERT_TRUE(headless::Click(page, 1031));
    EXPECT_EQ(page.m_nRange, c.range);
    EXPECT_EQ(page.m_nLow, c.low);
    EXPECT_EQ(Bits(page.m_fError), c.errorBits) << page.m_fError;
    EXPECT_EQ(page.m_strWiringStatus, CString(c.reversed ? "接反" : ""));
    EXPECT_EQ(Text(page, 1070), CString(c.reversed ? "接反" : ""));
    EXPECT_TRUE(headless::MessageBoxes().empty());

    // After "接反" 写入 sends the signal type and nothing else.
    m_inst->ClearLog();
    // In the rows that pass the wiring test, the same click must write the pair.
    ASSERT_TRUE(headless::Click(page, 1022));
    if (c.reversed) {
        // Pdus() is indexed next, so a wrong count has to end the test here.
        ASSERT_EQ(Pdus().size(), 1u);
        EXPECT_EQ(Pdus()[0][0], 0x42);
        // Three bytes have no room for a coefficient pair, which needs at least six.
        EXPECT_EQ(Pdus()[0].size(), 3u);
        EXPECT_TRUE(m_cal->Writes().empty());
        EXPECT_EQ(page.m_strWriteStatus, CString(""));
    } else {
        ASSERT_EQ(m_cal->Writes().size(), 1u);
        EXPECT_EQ(page.m_strWriteStatus, CString("成功"));
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, RangeExampleTest, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// A later 标定 that passes the wiring test clears "接反" and lets 写入 through.
TEST_F(RangePageTest, PassingCalibrationClearsReversedWiring) {
    OpenSheet(TypeId::RD00, "V4.00");
    CDlg20mv& page = m_sheet->m_dlg20mv;
    Show(page);
    // Positive readings on "V4.00" have the wrong sign, so the first 标定 must fail the wiring test.
    SampleAll(page, kBase);
    ASSERT_TRUE(headless::Click(page, 1031));
    ASSERT_EQ(page.m_strWiringStatus, CString("接反"));
    // Only the readings change; the page and its inputs stay, so the cleared text comes from the
    // new 标定 alone.
    SampleAll(page, kNegated);
    ASSERT_TRUE(headless::Click(page, 1031));
    EXPECT_EQ(page.m_strWiringStatus, CString(""));
    ASSERT_TRUE(headless::Click(page, 1022));
    ASSERT_EQ(m_cal->Writes().size(), 1u);
    EXPECT_EQ(m_cal->Writes()[0].first, -20102);
}

// 32-bit readings show shifted right with sign; the computation keeps the full values.
TEST_F(RangePageTest, WideReadingsShowShiftedWithSign) {
    OpenSheet(TypeId::XB00, "V5.00");
    CDlg5v& page = m_sheet->m_dlg5v;
    Show(page);
    struct Case {
        int raw, shown;
    };
    // The negative rows tell a shift from a division by 256: -1 must stay -1 and -257 must become
    // -2, where division would give 0 and -1.
    for (Case c : {Case{-1, -1}, Case{255, 0}, Case{256, 1}, Case{-257, -2}, Case{0x7FFFFFFF, 0x7FFFFF}}) {
        // Both readings of the pair get the same value, so one row checks the shown member and the
        // full one.
        m_cal->SetRaw(0, c.raw, c.raw);
        ASSERT_TRUE(headless::Click(page, 1001));
        EXPECT_EQ(page.m_nRawLow1, c.shown) << c.raw;
        EXPECT_EQ(page.m_nRaw32[0], c.raw);
    }
}

// ---- sound behaviours --------------------------------------------------------------------

// 写入 takes the pair on the page, however it got there: a zero span and a value its
// 16-bit register cannot hold are refused, and nothing goes out.
TEST_F(RangePageTest, WriteSendsThePairOnThePage) {
    struct Case {
        const char* what;
        TypeId model;
        bool read;              // 读取 first (the pair the instrument holds)
        bool calibrate;         // three samples and 标定 first
        // Null leaves the edit untouched, which differs from an empty text that would clear it.
        const char *range, *low;  // typed; null: as it stands
        bool written;
        int wantRange, wantLow;
    };
    // Range and Low must differ, or the span is zero: a page that was not calibrated holds 0 and
    // 0, and 55 with 55 is refused in the same way. The accepted rows need no 标定 and may be
    // negative; 7000000 passes only because XB00 has 32-bit registers.
    const Case cases[] = {
        {"read, then typed", TypeId::RD00, true, false, "1000", "10", true, 1000, 10},
        {"typed only", TypeId::RD00, false, false, "-300", "200", true, -300, 200},
        {"typed over a calibration", TypeId::RD00, false, true, "5000", "-7", true, 5000, -7},
        {"typed, 32-bit", TypeId::XB00, true, false, "7000000", "-3", true, 7000000, -3},
        {"calibrated, then sampled again", TypeId::RD00, false, true, nullptr, nullptr, true, 20102, 101},
        {"never calibrated: zero span", TypeId::RD00, false, false, nullptr, nullptr, false, 0, 0},
        {"typed zero span", TypeId::RD00, true, false, "55", "55", false, 0, 0},
        {"typed zero span, 32-bit", TypeId::XB00, false, false, "-9", "-9", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSheet(c.model, "V5.00");
        CDlg20mv& page = m_sheet->m_dlg20mv;
        Show(page);
        // 4000 and 40 are the pair the instrument holds. No row expects them, so a write that sent
        // the old pair would be caught. The slot is the signal type the page uses: 22 on the
        // 32-bit model, 25 on RD00.
        m_cal->SetCoef(0, IndexOf(c.model) >= IndexOf(TypeId::LJ02) ? 22 : 25, 4000, 40);
        if (c.read) {
            ASSERT_TRUE(headless::Click(page, 1087));
        }
        if (c.calibrate) {
            SampleAll(page, IndexOf(c.model) >= IndexOf(TypeId::LJ02) ? kBaseWide : kBase);
            ASSERT_TRUE(headless::Click(page, 1031));
            // New readings without a new 标定: the expected pair is still 20102 and 101, so 写入 does
            // not recalculate.
            m_cal->SetRaw(0, 5, 5);
            ASSERT_TRUE(headless::Click(page, 1024));  // sampled again: the pair stays on the page
        }
        if (c.range) {
            ASSERT_TRUE(headless::Type(page, 1046, c.range));
        }
        if (c.low) {
            ASSERT_TRUE(headless::Type(page, 1047, c.low));
        }
        // Drops boxes and frames from the preparing steps, so the checks below see 写入 alone.
        headless::ClearMessageBoxes();
        m_inst->ClearLog();
        ASSERT_TRUE(headless::Click(page, 1022));
        if (c.written) {
            ASSERT_EQ(m_cal->Writes().size(), 1u);
            EXPECT_EQ(m_cal->Writes()[0].first, c.wantRange);
            EXPECT_EQ(m_cal->Writes()[0].second, c.wantLow);
            EXPECT_EQ(page.m_strWriteStatus, CString("成功"));
            EXPECT_TRUE(headless::MessageBoxes().empty());
        } else {
            // Not even the signal type goes out, because the pair is checked before the first
            // frame.
            EXPECT_EQ(m_inst->RequestCount(), 0u);
            EXPECT_TRUE(m_cal->Writes().empty());
            EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"标定数据无效，请重新采样"});
            EXPECT_EQ(page.m_strWriteStatus, CString(""));
        }
        // A new fixture for each case keeps writes and page contents from reaching the next one.
        TearDown();
        SetUp();
    }
}

// Zero spans, non-finite results and values a 16-bit register cannot hold are refused
// at 标定 and keep the coefficients shown; 写入 then sends nothing (here a zero span).
TEST_F(RangePageTest, InvalidCalibrationDataIsNeverWritten) {
    struct Case {
        const char* name;
        TypeId model;
        PageId page;
        float inLow, inHigh;
        Raw6 raw;
    };
    // Range is the line carried on to full scale. With inputs 0 and 10 on the 20 mA page, 101 + 2
    // x (30000 - 101) = 59899, above 32767; the 10 mA page reaches the same value from inputs 0
    // and 5. In the last row 0.001 V stands for 1/5000 of 5 V, so 2000000000 grows to about 1e13,
    // beyond a 32-bit int.
    const Case cases[] = {
        {"equal readings", TypeId::RD00, P20mv, 0, 20, {{100, 100, 100, 100, 100, 100}}},
        {"high input 0", TypeId::RD00, P20mv, 0, 0, kBase},
        {"equal inputs", TypeId::RD00, P20mv, 20, 20, kBase},
        {"16-bit range", TypeId::RD00, P20mv, 0, 10, {{100, 102, 30000, 30000, 100, 100}}},
        {"16-bit range short page", TypeId::RD00, P10ma, 0, 5, {{100, 102, 30000, 30000, 100, 100}}},
        {"beyond int", TypeId::XB00, P5v, 0, 0.001f, {{0, 0, 2000000000, 2000000000, 5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSheet(c.model, "V5.00");
        // A generic lambda, as the three pages have different types. An ASSERT in it leaves only
        // the lambda, and the loop goes on to TearDown.
        auto check = [&](auto& page) {
            Show(page);
            page.m_fInLow = c.inLow;
            page.m_fInHigh = c.inHigh;
            page.m_nRange = 7;
            // Equal to Range on purpose: the kept pair is a zero span, so 写入 has to refuse it as
            // well.
            page.m_nLow = 7;
            page.UpdateData(FALSE);
            SampleAll(page, c.raw);
            ASSERT_TRUE(headless::Click(page, 1031));
            EXPECT_EQ(page.m_nRange, 7);
            EXPECT_EQ(page.m_nLow, 7);
            m_inst->ClearLog();
            ASSERT_TRUE(headless::Click(page, 1022));
            EXPECT_EQ(m_inst->RequestCount(), 0u);
            // One box from 标定 and one from 写入.
            ASSERT_EQ(headless::MessageBoxes().size(), 2u);
            EXPECT_EQ(headless::MessageBoxes()[0].text, CString("标定数据无效，请重新采样"));
            EXPECT_EQ(headless::MessageBoxes()[1].text, CString("标定数据无效，请重新采样"));
        };
        if (c.page == P10ma)
            check(m_sheet->m_dlg10ma);
        else if (c.page == P5v)
            check(m_sheet->m_dlg5v);
        else
            check(m_sheet->m_dlg20mv);
        TearDown();
        SetUp();
    }
}

// A coefficient typed by hand on a 16-bit instrument must fit its register.
TEST_F(RangePageTest, TypedCoefficientsMustFitTheRegisters) {
    OpenSheet(TypeId::RD00, "V5.00");
    CDlg20mv& page = m_sheet->m_dlg20mv;
    Show(page);
    SampleAll(page, kBase);
    ASSERT_TRUE(headless::Click(page, 1031));
    // 40000 is above 32767. This page also serves 32-bit instruments, so its edit accepts the
    // number and the check comes when 写入 runs on a 16-bit model.
    ASSERT_TRUE(headless::Type(page, 1046, "40000"));
    m_inst->ClearLog();
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(m_inst->RequestCount(), 0u);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, CString("标定数据无效，请重新采样"));

    // On the 16-bit-only pages the edit itself refuses the value.
    headless::ClearMessageBoxes();
    // The same value gives another message here, since the field's own range check stops it before
    // the pair is examined.
    CDlg10ma& small = m_sheet->m_dlg10ma;
    Show(small);
    SampleAll(small, kBase);
    ASSERT_TRUE(headless::Click(small, 1031));
    ASSERT_TRUE(headless::Type(small, 1046, "40000"));
    m_inst->ClearLog();
    ASSERT_TRUE(headless::Click(small, 1022));
    EXPECT_EQ(m_inst->RequestCount(), 0u);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, CString("Range超出范围(-32768～32767)"));
}

// Text that is not a number ends the handler before anything goes out.
TEST_F(RangePageTest, FailedDataExchangeSendsNothing) {
    OpenSheet(TypeId::RD00, "V5.00");
    CDlg20mv& page = m_sheet->m_dlg20mv;
    Show(page);
    SampleAll(page, kBase);
    ASSERT_TRUE(headless::Click(page, 1031));
    // The second character is the letter O, so the text does not parse as a number.
    ASSERT_TRUE(headless::Type(page, 1042, "2O"));
    m_inst->ClearLog();
    // 写入 and the three sample buttons all take in the edits first, so each stops with its own box,
    // four in all.
    for (int id : {1022, 1001, 1024, 1030}) ASSERT_TRUE(headless::Click(page, id));
    EXPECT_EQ(m_inst->RequestCount(), 0u);
    ASSERT_EQ(headless::MessageBoxes().size(), 4u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, CString("请输入一个数字。"));
}

// "成功" goes as soon as a later step of the same kind fails.
TEST_F(RangePageTest, SuccessStatusClearsOnLaterFailure) {
    OpenSheet(TypeId::RD00, "V5.00");
    CDlg20mv& page = m_sheet->m_dlg20mv;
    Show(page);
    ASSERT_TRUE(headless::Click(page, 1073));
    ASSERT_EQ(page.m_strStartStatus, CString("成功"));
    // The single fault hits the 开始 frame, which also uses function 0x42.
    m_inst->InjectFault({sim::Fault::kException, 3, 50, 0x42}, 1);
    ASSERT_TRUE(headless::Click(page, 1073));
    EXPECT_EQ(page.m_strStartStatus, CString(""));
    EXPECT_EQ(Text(page, 1068), CString(""));

    // A write that the instrument refuses after taking the signal type.
    SampleAll(page, kBase);
    ASSERT_TRUE(headless::Click(page, 1031));
    ASSERT_TRUE(headless::Click(page, 1022));
    ASSERT_EQ(page.m_strWriteStatus, CString("成功"));
    ASSERT_EQ(page.m_strStartStatus, CString("成功"));
    sim::Fault f{sim::Fault::kException, 4, 50, 0x42};
    // 写入 sends two 0x42 frames. Skipping one lets the signal type pass and makes the coefficient
    // frame fail.
    f.skip = 1;
    m_inst->InjectFault(f, 1);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(page.m_strWriteStatus, CString(""));
    // The instrument did take the signal type, so the start text stays while the write text goes.
    EXPECT_EQ(page.m_strStartStatus, CString("成功"));
    EXPECT_EQ(Text(page, 1069), CString(""));

    // A write whose signal type is refused clears both.
    ASSERT_TRUE(headless::Click(page, 1022));
    ASSERT_EQ(page.m_strWriteStatus, CString("成功"));
    // 25 is the type this page sends on RD00, so 写入 now fails at its first frame.
    m_cal->RefuseType(25);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(page.m_strWriteStatus, CString(""));
    EXPECT_EQ(page.m_strStartStatus, CString(""));
    // Only the two clicks that ended in "成功" stored a pair.
    EXPECT_EQ(m_cal->Writes().size(), 2u);
}

// A failed sampling or read-back changes nothing on the page.
TEST_F(RangePageTest, FailedReadsLeaveThePage) {
    OpenSheet(TypeId::RD00, "V5.00");
    CDlg100mv& page = m_sheet->m_dlg100mv;
    Show(page);
    SampleAll(page, kBase);
    ASSERT_TRUE(headless::Click(page, 1031));
    // Two faults, one for the sample click and one for 读取, both on function 0x41.
    m_inst->InjectFault({sim::Fault::kException, 2, 50, 0x41}, 2);
    // Differs from the 100 already on the page, so a sample that got through would show.
    m_cal->SetRaw(0, 1, 1);
    ASSERT_TRUE(headless::Click(page, 1001));
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_nRawLow1, 100);
    EXPECT_EQ(page.m_nRange, 20102);
    EXPECT_EQ(headless::MessageBoxes().size(), 2u);
    // Still calibrated: the failed sampling took nothing.
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(m_cal->Writes().size(), 1u);
}
