// The resistance pages by hand, against the simulated instrument: 开始, the three
// samplings, 标定 with the results compared to the bit, 写入 with its record,
// 读取, 复制, the wiring checks and the refusals.
#include <climits>
#include <cmath>
#include <utility>

#include "resfixture.h"

namespace {

// Sampling buttons of the low, high and check points, matched by index with the readings in
// SampleAll. Of the other controls used below, 1073 starts, 1031 calibrates, 1022 writes, 1087
// reads back and 1033 copies; 1068, 1069 and 1070 show the start, write and wiring status.
const int kSampleIds[3] = {1001, 1024, 1030};

// Which member is the lead depends on the model and the page: the 16-bit {381, 4} has the
// resistance reading first, while the 32-bit {25, 2537} of the thermometer pages has the lead
// first.
struct Pair {
    int first, second;  // as the instrument sends them
};

class ResManualTest : public ResPageTest {
protected:
    // Each reading is put on the selected channel before its button is pressed, because the click
    // samples what the instrument holds at that moment. A failed ASSERT returns from this helper
    // only; the calling test goes on with the points sampled so far.
    void SampleAll(CWnd& page, const Pair (&p)[3]) {
        for (int i = 0; i < 3; ++i) {
            m_cal->SetRaw(m_main->m_nChannel, p[i].first, p[i].second);
            ASSERT_TRUE(headless::Click(page, kSampleIds[i]));
        }
    }
    // Sets the members only. The edits get the values with the next Show, so call this before
    // Reference, which ends with one; a handler that does UpdateData(TRUE) would otherwise put the
    // old edit text back into the members.
    static void Inputs(CResPage& page, float low, float high, float check) {
        page.m_fInLow = low;
        page.m_fInHigh = high;
        page.m_fInCheck = check;
    }
    // Takes the place of 读取 or 复制, which fill the pair from the instrument or from another page.
    void Reference(CRefPairPage& page, int range, int low) {
        page.m_nRefRange = range;
        page.m_nRefLow = low;
        Show(page);
    }
};

// ---- resistance thermometers --------------------------------------------------------------

TEST_F(ResManualTest, ThermometersOn32BitInstrumentCalibrateWriteAndReadBack) {
    struct Case {
        CPropertyPage* (*page)(CBiaoDingSheet&);
        int type;
        const char* record;
        float error;
    } cases[] = {
        {Pt100, 14, "Pt100", 0.04166412353515625f},
        {Cu100, 13, "Cu100", 0.10100393742322922f},
        {Cu50, 11, "Cu50", 0.20832060277462006f},
    };
    // Full readings: low 2537 and 25, high 5727 and 14, check 4024 and 20 (the lead first on the wire).
    const Pair wire[3] = {{25, 2537}, {14, 5727}, {20, 4024}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Open(TypeId::NU00, 0, "V5.00", c.page);
        auto& page = static_cast<CRtdPage&>(*c.page(*m_sheet));
        ASSERT_TRUE(headless::Click(page, 1073));
        EXPECT_EQ(m_cal->SignalType(0), c.type);
        EXPECT_EQ(Text(page, 1068), CString("成功"));

        Inputs(page, 100, 400, 200);
        Reference(page, 20000, 0);
        SampleAll(page, wire);
        // The edits show the readings divided by 256: 2537 gives 9, 5727 gives 22 and 4024 gives
        // 15, while the lead of 20 becomes 0.
        EXPECT_EQ(Text(page, 1036), CString("9"));
        EXPECT_EQ(Text(page, 1038), CString("22"));
        EXPECT_EQ(Text(page, 1043), CString("15"));
        EXPECT_EQ(page.m_nRawCheck2, 0);
        // The full readings are kept as well, in the order low, high, check, each ahead of its
        // lead. The wire order has been swapped: index 0 is the low reading and index 5 the lead
        // of the check point.
        EXPECT_EQ(page.m_nRaw32[0], 2537);
        EXPECT_EQ(page.m_nRaw32[5], 20);

        ASSERT_TRUE(headless::Click(page, 1031));
        // The same constants as the automatic routine gets from these readings, so both ways have
        // to stay in step.
        EXPECT_EQ(page.m_nVcc, 200) << c.record;
        EXPECT_EQ(page.m_nR0, 1201) << c.record;
        EXPECT_EQ(Bits(page.m_fError), Bits(c.error)) << c.record;
        EXPECT_EQ(Text(page, 1046), CString("200"));

        ASSERT_TRUE(headless::Click(page, 1022));
        ASSERT_EQ(m_cal->Writes().size(), 1u);
        EXPECT_EQ(m_cal->Writes()[0].first, 200);
        EXPECT_EQ(m_cal->Writes()[0].second, 1201);
        // Two header bytes and two 32-bit constants; a 16-bit instrument gets 6 bytes instead.
        EXPECT_EQ(m_cal->Writes()[0].pdu.size(), 10u);
        EXPECT_EQ(m_cal->SignalType(0), c.type);
        EXPECT_EQ(Text(page, 1069), CString("成功"));
        const CBdRecord rec = page.BuildRecord();
        // Channels count from 0 in the program and from 1 in the record.
        EXPECT_EQ(rec.m_nChannel, 1);
        EXPECT_EQ(rec.m_strSignalType, CString(c.record));
        // This page records the divided readings it shows, not the full ones.
        EXPECT_EQ(rec.m_nV11, 9);
        EXPECT_EQ(rec.m_nV21, 22);
        EXPECT_EQ(rec.m_nBd1, 200);
        EXPECT_EQ(rec.m_nBd2, 1201);
        EXPECT_EQ(Bits(rec.m_fErr), Bits(c.error));

        // 读取: the written pair from the page's type, the reference pair from the 0-100 mV slot.
        m_cal->SetCoef(0, 19, 777, -7);
        // Cleared in the members and the edits, so the constants checked next must have come from
        // the instrument.
        page.m_nVcc = page.m_nR0 = 0;
        Show(page);
        ASSERT_TRUE(headless::Click(page, 1087));
        EXPECT_EQ(page.m_nVcc, 200);
        EXPECT_EQ(page.m_nR0, 1201);
        EXPECT_EQ(page.m_nRefRange, 777);
        EXPECT_EQ(page.m_nRefLow, -7);
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(ResManualTest, Pt100On16BitInstrumentByFirmwareVersion) {
    // The same magnitudes with either sign: V5.00 is given the positive set, V4.00 first the
    // positive and then the negative one.
    const Pair readings[3] = {{381, 4}, {859, 2}, {604, 3}};
    const Pair negated[3] = {{-381, -4}, {-859, -2}, {-604, -3}};
    Open(TypeId::LJ00, 0, "V5.00", Pt100);
    CDlgpt100& page = m_sheet->m_dlgpt100;
    EXPECT_EQ(Text(page, 1252), CString("0-5V"));
    Reference(page, 3000, 0);
    SampleAll(page, readings);
    // No division on a 16-bit instrument: the lead of 4 is kept as read.
    EXPECT_EQ(page.m_nRawLow2, 4);
    ASSERT_TRUE(headless::Click(page, 1031));
    // V5.00 gives 100 here and V4.00 gives 200 below for the same magnitudes, so VCC depends on
    // the firmware version, while R0 and the error come out equal.
    EXPECT_EQ(page.m_nVcc, 100);
    EXPECT_EQ(page.m_nR0, 1200);
    EXPECT_EQ(Bits(page.m_fError), Bits(0.0558013916015625f));

    // Older firmware reads a correctly wired input negative: these readings are reversed.
    m_main->m_strVersion = "V4.00";
    // Nothing is sampled again. Only the version has changed, and the stored readings are judged
    // anew.
    ASSERT_TRUE(headless::Click(page, 1031));
    EXPECT_EQ(Text(page, 1070), CString("接反"));
    // An error of 100 marks reversed wiring; the constants of the last good calibration stay on
    // the page.
    EXPECT_EQ(page.m_fError, 100.0f);
    EXPECT_EQ(page.m_nVcc, 100);
    m_inst->ClearLog();
    // With the wiring reversed, 写入 still sets the signal type but sends no constants and reports
    // no success.
    ASSERT_TRUE(headless::Click(page, 1022));
    ASSERT_EQ(Pdus().size(), 1u);  // the signal type only
    EXPECT_EQ(Pdus()[0], (std::vector<uint8_t>{0x42, 15, 14}));
    EXPECT_EQ(Text(page, 1069), CString(""));

    // The reference range is negated along with the readings, so the signs cancel and the error
    // matches the V5.00 result to the bit.
    Reference(page, -3000, 0);
    SampleAll(page, negated);
    ASSERT_TRUE(headless::Click(page, 1031));
    EXPECT_EQ(Text(page, 1070), CString(""));
    EXPECT_EQ(page.m_nVcc, 200);
    EXPECT_EQ(page.m_nR0, 1200);
    EXPECT_EQ(Bits(page.m_fError), Bits(0.0558013916015625f));
    m_inst->ClearLog();
    ASSERT_TRUE(headless::Click(page, 1022));
    ASSERT_EQ(Pdus().size(), 2u);
    // 0x00C8 is 200 and 0x04B0 is 1200, each high byte first.
    EXPECT_EQ(Pdus()[1], (std::vector<uint8_t>{0x42, 22, 0x00, 0xC8, 0x04, 0xB0}));
    EXPECT_EQ(Text(page, 1069), CString("成功"));

    // 读取 on a 16-bit instrument: the constants unsigned, the reference pair signed.
    m_cal->SetCoef(0, 14, -1, 1200);
    m_cal->SetCoef(0, 28, 3000, -5);
    ASSERT_TRUE(headless::Click(page, 1087));
    // The -1 in the slot is 0xFFFF in 16 bits and is taken as 65535, while the -5 of the reference
    // pair keeps its sign.
    EXPECT_EQ(page.m_nVcc, 65535);
    EXPECT_EQ(page.m_nRefRange, 3000);
    EXPECT_EQ(page.m_nRefLow, -5);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ResManualTest, NewerFirmwareRefusesReadingsAbove1000) {
    Open(TypeId::LJ00, 0, "V5.00", Pt100);
    CDlgpt100& page = m_sheet->m_dlgpt100;
    Reference(page, 3000, 0);
    // 1000 is the last value accepted; the set below goes one count over it.
    const Pair edge[3] = {{381, 4}, {1000, 2}, {604, 3}};
    SampleAll(page, edge);
    ASSERT_TRUE(headless::Click(page, 1031));
    EXPECT_TRUE(Boxes().empty());
    // Kept from the accepted run, because a refusal has to leave the earlier constants and error
    // as they were.
    const int vcc = page.m_nVcc;
    const float error = page.m_fError;
    const Pair over[3] = {{381, 4}, {1001, 2}, {604, 3}};
    SampleAll(page, over);
    ASSERT_TRUE(headless::Click(page, 1031));
    // This refusal comes up as a message box, whereas 接反 appears only in the page's status field.
    EXPECT_EQ(Boxes(), std::vector<CString>{"可能接线反了！"});
    EXPECT_EQ(page.m_nVcc, vcc);
    EXPECT_EQ(Bits(page.m_fError), Bits(error));
}

TEST_F(ResManualTest, WiringTestCoversThePagesPoints) {
    // A negative first reading at the low point on a 32-bit instrument.
    struct Case {
        CPropertyPage* (*page)(CBiaoDingSheet&);
        bool reversed;
    } cases[] = {{Pt100, true}, {Cu50, true}, {Cu100, false}};
    // The lead comes first, so -2537 is the resistance reading of the low point, and the other two
    // points are normal.
    const Pair wire[3] = {{25, -2537}, {14, 5727}, {20, 4024}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Open(TypeId::NU00, 0, "V5.00", c.page);
        auto& page = static_cast<CRtdPage&>(*c.page(*m_sheet));
        Reference(page, 20000, 0);
        SampleAll(page, wire);
        ASSERT_TRUE(headless::Click(page, 1031));
        // Cu100 does not take a negative low reading for reversed wiring, so the same samples pass
        // there without 接反.
        EXPECT_EQ(page.m_strWiringStatus, CString(c.reversed ? "接反" : ""));
        if (c.reversed) {
            EXPECT_EQ(page.m_fError, 100.0f);
        }
    }
}

TEST_F(ResManualTest, ConstantsTheRegistersCannotHoldAreRefused) {
    Open(TypeId::LJ00, 0, "V5.00", Pt100);
    CDlgpt100& page = m_sheet->m_dlgpt100;
    // The reference pair is 0 and 0 until copied or read: a zero span.
    const Pair readings[3] = {{381, 4}, {859, 2}, {604, 3}};
    SampleAll(page, readings);
    ASSERT_TRUE(headless::Click(page, 1031));
    EXPECT_EQ(Boxes(), std::vector<CString>{"标定数据无效，请重新采样"});
    // The refusal comes before anything is stored: VCC and the error keep their 0.
    EXPECT_EQ(page.m_nVcc, 0);
    EXPECT_EQ(page.m_fError, 0.0f);

    // An R0 of 0 is refused although a register could hold it, and so is either constant at 70000.
    // VCC may be negative: -100 goes out as its low 16 bits, 65436. The linear resistance page is
    // stricter and refuses a VCC of -1.
    struct Case {
        int vcc, r0;
        bool written;
    } cases[] = {{100, 0, false}, {100, 70000, false}, {70000, 100, false}, {40000, 65535, true}, {-100, 5, true}};
    for (const Case& c : cases) {
        headless::ClearMessageBoxes();
        m_inst->ClearLog();
        page.m_nVcc = c.vcc;
        page.m_nR0 = c.r0;
        Show(page);
        ASSERT_TRUE(headless::Click(page, 1022));
        if (!c.written) {
            // The check comes before the first request, so not even the signal type is sent.
            EXPECT_TRUE(Pdus().empty()) << c.vcc << " " << c.r0;
            EXPECT_EQ(Boxes(), std::vector<CString>{"标定数据无效，请重新采样"});
            EXPECT_EQ(Text(page, 1069), CString(""));
            continue;
        }
        ASSERT_EQ(Pdus().size(), 2u);
        const auto w = Pdus()[1];
        EXPECT_EQ(w[2] * 256 + w[3], c.vcc & 0xFFFF);
        EXPECT_EQ(w[4] * 256 + w[5], c.r0 & 0xFFFF);
        EXPECT_EQ(Text(page, 1069), CString("成功"));
    }
}

TEST_F(ResManualTest, CopyTakesTheReferencePairOfTheSourcePage) {
    struct Case {
        TypeId model;
        CPropertyPage* (*page)(CBiaoDingSheet&);
        int range, low;
    } cases[] = {
        {TypeId::LJ00, Pt100, 501, 1},     // 0-5 V
        {TypeId::LJ00, Cu100, 401, -4},    // 0-40 mV (16-bit values, widened with sign)
        {TypeId::RB00, Cu50, 201, 2},       // 0-20 mV
        {TypeId::NU00, Pt100, 1001, 10},   // 0-100 mV
        {TypeId::NU00, Cu50, 1001, 10},
        {TypeId::NW00, Cu50, 201, 2},
        {TypeId::RB00, LinerR, 501, 1},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Open(c.model, 0, "V4.00", c.page);
        // Each possible source page gets a pair of its own, so the copied numbers tell where they
        // came from: 501 and 1 mean the 5 V page, 1001 and 10 the 100 mV page.
        m_sheet->m_dlg5v.m_nRange = 501;
        m_sheet->m_dlg5v.m_nLow = 1;
        m_sheet->m_dlg40mv.m_nRange = 401;
        m_sheet->m_dlg40mv.m_nLow = -4;
        m_sheet->m_dlg20ma.m_nRange = 201;
        m_sheet->m_dlg20ma.m_nLow = 2;
        m_sheet->m_dlg100mv.m_nRange = 1001;
        m_sheet->m_dlg100mv.m_nLow = 10;
        // Cast to the base that the thermometer pages and the linear page share, as the table
        // holds both kinds.
        auto& page = static_cast<CRefPairPage&>(*c.page(*m_sheet));
        ASSERT_TRUE(headless::Click(page, 1033));
        EXPECT_EQ(page.m_nRefRange, c.range) << IndexOf(c.model);
        EXPECT_EQ(page.m_nRefLow, c.low) << IndexOf(c.model);
        // The copied range has to reach the edit too, not just the member.
        EXPECT_EQ(Text(page, 1048), CString::Formatted("%d", c.range));
        // Copying goes from page to page; the instrument is not asked for anything.
        EXPECT_TRUE(Pdus().empty());
    }
}

// The LCD types whose Cu50 reference is the 0-20 mV range (type 18) and those whose is the
// 0-100 mV range (type 19).
TEST_F(ResManualTest, Cu50ReadsItsReferenceTypeByModel) {
    // true stands for the 0-20 mV reference. NU00 and NW00 also appear in the copy test with the
    // same sources, so 读取 and 复制 have to agree on the source for a model.
    const std::pair<TypeId, bool> cases[] = {
        {TypeId::NU00, false}, {TypeId::NW00, true}, {TypeId::NS00, true},  {TypeId::NW60, true},
        {TypeId::GA00, false}, {TypeId::GC00, false}, {TypeId::GE00, false}, {TypeId::GF00, false},
        {TypeId::GH00, false}, {TypeId::GK00, false}, {TypeId::GK20, false}, {TypeId::GK30, false},
    };
    for (const auto& [model, on20mV] : cases) {
        // Adds the model's index to the failure messages of this pass, including those raised
        // inside Open.
        SCOPED_TRACE(IndexOf(model));
        TearDown();
        SetUp();
        Open(model, 0, "V5.00", Cu50);
        // Both slots are filled, with different pairs, so a read from the wrong one shows as 1800
        // in place of 1900 or the reverse.
        m_cal->SetCoef(0, 18, 1800, 18);
        m_cal->SetCoef(0, 19, 1900, 19);
        ASSERT_TRUE(headless::Click(m_sheet->m_dlgcu50, 1087));
        EXPECT_EQ(m_sheet->m_dlgcu50.m_nRefRange, on20mV ? 1800 : 1900);
    }
}

// ---- linear resistance --------------------------------------------------------------------

TEST_F(ResManualTest, LinearResistanceShowsAKmaxBeyond16BitsAndRefusesToWriteIt) {
    Open(TypeId::RB00, 0, "V4.00", LinerR);
    CLinerR& page = m_sheet->m_linerR;
    Reference(page, 20000, 0);
    // First readings of 10000 * R / (120 + R) at 100, 400 and 200 ohms. The second readings are
    // not zero, so it would show if one were stored.
    const Pair readings[3] = {{4545, 11}, {7692, 12}, {6250, 13}};
    SampleAll(page, readings);
    EXPECT_EQ(page.m_nRawLow2, 0);  // the second reading is not used
    page.m_strWriteStatus = "成功";  // of an earlier write
    Show(page);
    ASSERT_TRUE(headless::Click(page, 1031));
    // VCC 1000 and Kmax 1666348: shown, and Kmax does not fit its 16-bit register.
    EXPECT_EQ(Boxes(), std::vector<CString>{"Kmax超出范围(0～65535)"});
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Text(page, 1046), CString("1000"));
    EXPECT_EQ(Text(page, 1047), CString("1666348"));
    // The error is shown as well, since only the writing is barred.
    EXPECT_EQ(Bits(page.m_fError), Bits(0.009560585021972656f));
    headless::ClearMessageBoxes();
    m_inst->ClearLog();
    // 写入 makes its own range check, as constants can also be typed in. Afterwards the old 成功 is
    // gone, although nothing was sent.
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_TRUE(Pdus().empty());
    EXPECT_EQ(Boxes(), std::vector<CString>{"Kmax超出范围(0～65535)"});
    EXPECT_EQ(Text(page, 1069), CString(""));

    // Typed constants: each register takes 0 to 65535, and Kmax 0 is no constant at all.
    struct Case {
        // The limits and the values just outside them, with one value of a pair wrong at a time,
        // so that the message must name the right register. Kmax starts at 1, and its 0 gets the
        // general message instead of the range one.
        int vcc, kmax;
        const char* box;  // nullptr: written
    } cases[] = {
        {1000, 65536, "Kmax超出范围(0～65535)"},
        {1000, -1, "Kmax超出范围(0～65535)"},
        {65536, 100, "VCC超出范围(0～65535)"},
        {-1, 100, "VCC超出范围(0～65535)"},
        {1000, 0, "标定数据无效，请重新采样"},
        {65535, 65535, nullptr},
        {0, 1, nullptr},
    };
    for (const Case& c : cases) {
        headless::ClearMessageBoxes();
        m_inst->ClearLog();
        // Typed into the edits, not set in the members, so the values take the same path as an
        // operator's input when the button is pressed.
        ASSERT_TRUE(headless::Type(page, 1046, CString::Formatted("%d", c.vcc)));
        ASSERT_TRUE(headless::Type(page, 1047, CString::Formatted("%d", c.kmax)));
        ASSERT_TRUE(headless::Click(page, 1022));
        if (c.box) {
            EXPECT_EQ(Boxes(), std::vector<CString>{c.box}) << c.vcc << " " << c.kmax;
            EXPECT_TRUE(Pdus().empty());
            continue;
        }
        EXPECT_TRUE(Boxes().empty());
        ASSERT_EQ(Pdus().size(), 2u);
        // Rebuilt from high and low bytes as unsigned values, so 65535 must come back as 65535 and
        // not as -1.
        const auto w = Pdus()[1];
        EXPECT_EQ(w[2] * 256 + w[3], c.vcc);
        EXPECT_EQ(w[4] * 256 + w[5], c.kmax);
        EXPECT_EQ(Text(page, 1069), CString("成功"));
    }
}

TEST_F(ResManualTest, LinearResistanceCalibratesWritesAndReadsBack) {
    Open(TypeId::RB00, 0, "V4.00", LinerR);
    CLinerR& page = m_sheet->m_linerR;
    ASSERT_TRUE(headless::Click(page, 1073));
    EXPECT_EQ(m_cal->SignalType(0), 17);
    // 100, 400 and 200 ohms against 4000 ohms, reference pair 20000 and 0: VCC 1, Kmax 0.1.
    Reference(page, 20000, 0);
    // 20000 * R / (4000 + R) rounded to whole counts: 487.8 becomes 488, 1818.2 becomes 1818 and
    // 952.4 becomes 952. Because of this rounding the constants are only checked to be near their
    // ideal values.
    const Pair readings[3] = {{488, 0}, {1818, 0}, {952, 0}};
    SampleAll(page, readings);
    ASSERT_TRUE(headless::Click(page, 1031));
    EXPECT_TRUE(Boxes().empty());
    // The registers hold scaled values: a VCC of 1 is about 2000 and a Kmax of 0.1 about 50000,
    // which needs the unsigned range.
    EXPECT_NEAR(page.m_nVcc, 2000, 50);
    EXPECT_NEAR(page.m_nKmax, 50000, 1000);
    EXPECT_LT(std::fabs(page.m_fError), 0.2f);
    ASSERT_TRUE(headless::Click(page, 1022));
    ASSERT_EQ(m_cal->Writes().size(), 1u);
    const auto pdu = m_cal->Writes()[0].pdu;
    EXPECT_EQ(pdu[2] * 256 + pdu[3], page.m_nVcc);
    EXPECT_EQ(pdu[4] * 256 + pdu[5], page.m_nKmax);
    const CBdRecord rec = page.BuildRecord();
    EXPECT_EQ(rec.m_strSignalType, CString("线性电阻"));
    // On this instrument the readings go into the record undivided.
    EXPECT_EQ(rec.m_nV21, 1818);
    EXPECT_EQ(rec.m_nV22, 0);
    EXPECT_EQ(rec.m_nBd2, page.m_nKmax);

    const int kmax = page.m_nKmax;
    // Differs from the 20000 and 0 entered above, so the pair checked below must have been read
    // from slot 28.
    m_cal->SetCoef(0, 28, 20100, 100);
    page.m_nKmax = 0;
    Show(page);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_nKmax, kmax);
    EXPECT_EQ(page.m_nRefRange, 20100);
    EXPECT_EQ(page.m_nRefLow, 100);
}

// ---- board Pt100 pages --------------------------------------------------------------------

TEST_F(ResManualTest, RawCountPt100) {
    // The expected figures fit the first reading less twice the second. NZ10 then has 30000,
    // 120000 and 60000 counts at 100, 400 and 200 ohms, 300 per ohm, which gives range 120000 and
    // low 0. A check reading of 64030 comes to 200.1 ohms, and 0.1 out of 400 is 0.025 percent. On
    // LJ02 there are 24 counts per ohm, and 4812 / 24 = 200.5 ohms gives 0.125 percent.
    struct Case {
        TypeId model;
        Pair points[3];
        const char* wiring;
        int range, low;
        // An exact fit is reported as 0.0001, not as 0.
        float error;
    } cases[] = {
        {TypeId::NZ10, {{34000, 2000}, {124000, 2000}, {64000, 2000}}, "", 120000, 0, 0.0001f},
        {TypeId::NZ10, {{34000, 2000}, {124000, 2000}, {64030, 2000}}, "", 120000, 0, 0.02500152587890625f},
        {TypeId::LJ02, {{34000, 2000}, {124000, 2000}, {64000, 2000}}, "接反", 0, 0, 100.0f},
        {TypeId::LJ02, {{2600, 100}, {9800, 100}, {5012, 100}}, "", 9600, 0, 0.125f},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Open(c.model, 0, "V5.00", Pt100L);
        m_cal->SetLongBlock(false);
        CDlgPt100L& page = m_sheet->m_dlgPt100L;
        SampleAll(page, c.points);
        // The page keeps the reading divided by 256 on both models: 124000 becomes 484 and 9800
        // becomes 38.
        EXPECT_EQ(page.m_nRawHigh1, c.points[1].first >> 8);
        ASSERT_TRUE(headless::Click(page, 1031));
        // The verdict depends on the model: counts that NZ10 accepts are reversed wiring on LJ02.
        EXPECT_EQ(page.m_strWiringStatus, CString(c.wiring)) << IndexOf(c.model);
        EXPECT_EQ(page.m_nRange, c.range);
        EXPECT_EQ(page.m_nLow, c.low);
        EXPECT_EQ(Bits(page.m_fError), Bits(c.error)) << IndexOf(c.model);
        ASSERT_TRUE(headless::Click(page, 1022));
        // A non-empty wiring text means the calibration was rejected: no constants went out, so
        // there is no record or read-back to check.
        if (*c.wiring) {
            EXPECT_TRUE(m_cal->Writes().empty());
            continue;
        }
        ASSERT_EQ(m_cal->Writes().size(), 1u);
        EXPECT_EQ(m_cal->Writes()[0].first, c.range);
        EXPECT_EQ(m_cal->SignalType(0), 14);
        const CBdRecord rec = page.BuildRecord();
        EXPECT_EQ(rec.m_nV11, c.points[0].first);  // full readings
        EXPECT_EQ(rec.m_nV32, c.points[2].second);
        EXPECT_EQ(rec.m_nBd1, c.range);
        // Zeroed in the member and the edit, so the range checked next has to come from the
        // instrument.
        page.m_nRange = 0;
        Show(page);
        ASSERT_TRUE(headless::Click(page, 1087));
        EXPECT_EQ(page.m_nRange, c.range);
    }
}

TEST_F(ResManualTest, OhmsPt100) {
    Open(TypeId::XB00, 0, "V5.00", Zorn);
    m_cal->SetLongBlock(false);
    CPt100Zorn& page = m_sheet->m_pt100Zorn;
    // The slope is 300 ohms over 3000000 counts, 0.0001 ohm per count, and the line passes through
    // 0. The check point then comes to 200.01 ohms, and 0.01 out of 400 is an error of 0.0025
    // percent. The second reading of 4096 leaves no mark on these results.
    const Pair points[3] = {{1000000, 4096}, {4000000, 0}, {2000100, 0}};
    SampleAll(page, points);
    EXPECT_EQ(page.m_nRawLow2, 1);       // shifted by 12
    EXPECT_EQ(page.m_nRawLow1, 3906);    // shifted by 8
    ASSERT_TRUE(headless::Click(page, 1031));
    // 9.9999997e-05 is how the float nearest to 0.0001 prints.
    EXPECT_EQ(Bits(page.m_fBd1), Bits(9.9999997e-05f));
    EXPECT_EQ(page.m_fBd2, 0.0f);
    EXPECT_EQ(Bits(page.m_fError), Bits(0.002498626708984375f));
    ASSERT_TRUE(headless::Click(page, 1022));
    ASSERT_EQ(m_cal->Writes().size(), 1u);
    EXPECT_EQ(Text(page, 1069), CString("成功"));
    const CBdRecord rec = page.BuildRecord();
    // The record holds whole numbers, so the slope is stored times 10^9: 0.0001 becomes 100000.
    EXPECT_EQ(rec.m_nBd1, 100000);
    EXPECT_EQ(rec.m_nBd2, 0);
    // The record takes the full second reading, although the page keeps it as 1.
    EXPECT_EQ(rec.m_nV12, 4096);

    // Neither constant is 5 on the instrument, so a value that was not read back would stand out.
    page.m_fBd1 = page.m_fBd2 = 5;
    Show(page);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Bits(page.m_fBd1), Bits(9.9999997e-05f));
    EXPECT_EQ(page.m_fBd2, 0.0f);

    // A negative first reading is reversed wiring; equal low and high readings give no slope.
    const Pair reversed[3] = {{-5, 0}, {4000000, 0}, {2000100, 0}};
    SampleAll(page, reversed);
    ASSERT_TRUE(headless::Click(page, 1031));
    EXPECT_EQ(page.m_strWiringStatus, CString("接反"));
    const Pair flat[3] = {{1000, 0}, {1000, 0}, {1000, 0}};
    SampleAll(page, flat);
    ASSERT_TRUE(headless::Click(page, 1031));
    EXPECT_EQ(Boxes(), std::vector<CString>{"标定数据无效，请重新采样"});
    // The 接反 from the calibration just before must not stay on the page beside this different
    // refusal.
    EXPECT_EQ(page.m_strWiringStatus, CString(""));
}

}  // namespace
