// The automatic routines of the resistance pages through the simulated
// terminal box and instrument, and the non-current run of the automatic page
// with the resistance routines.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "resfixture.h"
#include "tests/sim/ressim.h"

namespace {

using BoxAnswer = sim::AuxSim::BoxAnswer;

// Turns {reading, lead} pairs into what the simulated instrument sends, so one table serves both
// widths: {2537, 25} stays as it is on a 16-bit instrument and becomes {6400, 649472} on a 32-bit
// one.
std::vector<std::pair<int32_t, int32_t>> Cycle(const std::vector<std::pair<int32_t, int32_t>>& pairs, bool wide) {
    std::vector<std::pair<int32_t, int32_t>> out;
    // 32-bit instruments send the lead reading first, full scale.
    for (auto [a, b] : pairs) out.push_back(wide ? std::make_pair(b * 256, a * 256) : std::make_pair(a, b));
    return out;
}

class ResAutoTest : public ResPageTest {};

TEST_F(ResAutoTest, ThermometerRoutinesRouteSampleAndWriteEachPort) {
    // refSlot is the slot the reference pair is read from: it differs by page on LJ00 (28, 21, 20)
    // and is 19 for the three pages on NU00. Each character of routes is one terminal box route,
    // so 6:9 means three of them.
    struct Case {
        TypeId model;
        CPropertyPage* (*page)(CBiaoDingSheet&);
        int type, refSlot;
        const char* routes;
        float error;
    } cases[] = {
        {TypeId::LJ00, Pt100, 14, 28, "6:9", 0.04166412353515625f},
        {TypeId::LJ00, Cu100, 13, 21, "587", 0.10100393742322922f},
        {TypeId::LJ00, Cu50, 11, 20, "354", 0.20832060277462006f},
        {TypeId::NU00, Pt100, 14, 19, "6:9", 0.04166412353515625f},
        {TypeId::NU00, Cu100, 13, 19, "587", 0.10100393742322922f},
        {TypeId::NU00, Cu50, 11, 19, "354", 0.20832060277462006f},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp before the test body, so each case tears down
        // first. Every SetUp keeps its matching TearDown, and the case starts on newly started
        // devices and a new sheet.
        TearDown();
        SetUp();
        Open(c.model, 0, "V4.00");
        const bool wide = IndexOf(c.model) >= IndexOf(TypeId::NS00);
        // Low, high and check readings, in the order the routine takes its three samples.
        m_cal->SetSampleCycle(Cycle({{2537, 25}, {5727, 14}, {4024, 20}}, wide));
        // The page's own reference pair is not set here, so the expected 200 and 1201 depend on
        // the routine fetching 20000 and 0 from this slot.
        m_cal->SetCoef(0, c.refSlot, 20000, 0);
        auto& page = static_cast<CRtdPage&>(*c.page(*m_sheet));
        page.m_fInLow = 100;
        page.m_fInHigh = 400;
        page.m_fInCheck = 200;
        OpenAux();
        ASSERT_TRUE(page.AutoCalibrate()) << IndexOf(c.model) << " " << c.routes;
        std::string routes;
        for (const std::string& r : Routes()) routes += r;
        EXPECT_EQ(routes, c.routes);
        EXPECT_EQ(m_aux->Log().size(), 3u);  // no calibrator commands
        const auto pdus = Pdus();
        // Six requests in a fixed order: the signal type, three samples, the read of the reference
        // pair and the write of the constants, which is checked through Writes().
        ASSERT_EQ(pdus.size(), 6u);
        EXPECT_EQ(pdus[0], (std::vector<uint8_t>{0x42, 15, static_cast<uint8_t>(c.type)}));
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(pdus[i], (std::vector<uint8_t>{0x41, 18}));
        EXPECT_EQ(pdus[4], (std::vector<uint8_t>{0x41, 22}));
        ASSERT_EQ(m_cal->Writes().size(), 1u);
        EXPECT_EQ(m_cal->Writes()[0].first, 200);
        EXPECT_EQ(m_cal->Writes()[0].second, 1201);
        // Compared as bit patterns, so a change in the order or width of the float operations can
        // already fail here.
        EXPECT_EQ(Bits(page.m_fAutoError[0]), Bits(c.error));
        // The page's constants stay; a 32-bit instrument leaves the pair it read.
        EXPECT_EQ(page.m_nVcc, 0);
        EXPECT_EQ(page.m_nRefRange, wide ? 20000 : 0);
        // The last sample taken is the one left here: the check reading, back in front of its lead
        // and still at full scale, 4024 * 256 = 1030144.
        if (wide) {
            EXPECT_EQ(page.m_nRaw32[0], 4024 * 256);
        }
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(ResAutoTest, LinearRoutineWritesWhatFitsAndRefusesKmaxBeyond16Bits) {
    // Both sets follow scale * R / (series + R) at 100, 400 and 200 ohms. The first has scale
    // 10000 and 120 ohms in series (10000 * 100 / 220 = 4545), the second 20000 and 4000 ohms
    // (20000 * 100 / 4100 = 488). The smaller series resistance gives the larger Kmax, here too
    // large for 16 bits.
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> cycle;
        bool written;
    } cases[] = {
        {{{4545, 0}, {7692, 0}, {6250, 0}}, false},  // VCC 1000, Kmax 1666348
        {{{488, 0}, {1818, 0}, {952, 0}}, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Open(TypeId::RB00, 0, "V4.00");
        m_cal->SetSampleCycle(c.cycle);
        m_cal->SetCoef(0, 28, 20000, 0);
        OpenAux();
        // A refusal does not count as a failure: the routine still returns true and leaves the
        // reason in m_strAutoRefused, so a run over several signals can go on.
        EXPECT_TRUE(m_sheet->m_linerR.AutoCalibrate());
        EXPECT_EQ(Routes(), (std::vector<std::string>{";", "=", "<"}));
        EXPECT_EQ(m_cal->SignalType(0), 17);
        EXPECT_TRUE(Boxes().empty());  // the automatic page reports a refusal
        if (!c.written) {
            EXPECT_EQ(m_sheet->m_linerR.m_strAutoRefused[0], CString("Kmax超出范围(0～65535)"));
            // The error is worked out and kept even when the constants are refused.
            EXPECT_EQ(Bits(m_sheet->m_linerR.m_fAutoError[0]), Bits(0.009560585021972656f));
            EXPECT_TRUE(m_cal->Writes().empty());
            continue;
        }
        EXPECT_TRUE(m_sheet->m_linerR.m_strAutoRefused[0].IsEmpty());
        ASSERT_EQ(m_cal->Writes().size(), 1u);
        const auto pdu = m_cal->Writes()[0].pdu;
        int vcc = 0, kmax = 0;
        float error = 0;
        // The expected constants come from the page's own calculation on the same readings, so
        // this case checks how they are packed and sent, not the figures themselves.
        ASSERT_TRUE(m_sheet->m_linerR.CalcAutoCoefficients(488, 1818, 952, 20000, 0, &vcc, &kmax, &error));
        // After the function and register bytes come VCC and then Kmax, each high byte first.
        EXPECT_EQ(pdu[2] * 256 + pdu[3], vcc);
        EXPECT_EQ(pdu[4] * 256 + pdu[5], kmax);
        EXPECT_GT(kmax, 32767);  // unsigned 16-bit register
        EXPECT_EQ(Bits(m_sheet->m_linerR.m_fAutoError[0]), Bits(error));
    }
}

TEST_F(ResAutoTest, LinearWorkedExampleFigures) {
    // Limits of 2^40 keep the 16-bit range out of the way, so the calculation returns Kmax in
    // full.
    LinerCalcInput in{4545, 7692, 6250, 20000, 0, 100, 400, 200, {0, 1LL << 40, 0, 1LL << 40}, true};
    ResCalcResult r = ComputeLinerCoefficients(in);
    ASSERT_EQ(r.status, ResCalcResult::kOk);
    EXPECT_EQ(r.nFirst, 1000);
    EXPECT_EQ(r.nSecond, 1666348);
    EXPECT_EQ(Bits(r.fError), Bits(0.009560585021972656f));
    // One count more on the check reading raises the error from about 0.0096 to about 0.0309.
    in.nCheck = 6251;
    EXPECT_EQ(Bits(ComputeLinerCoefficients(in).fError), Bits(0.030910968780517578f));
    // With the check reading put back, only the limits differ from the first call, and 1666348 is
    // above 65535.
    in.nCheck = 6250;
    in.limits = {0, 0xFFFF, 0, 0xFFFF};
    EXPECT_EQ(ComputeLinerCoefficients(in).status, ResCalcResult::kInvalid);
}

TEST_F(ResAutoTest, FailuresStopTheRoutineWithTheirMessage) {
    // The counts show where each failure falls. The signal type goes out before the first route,
    // so a refused type leaves one request and no route, while a box that is silent or answers
    // wrongly leaves one of each, before any sample is taken.
    struct Case {
        BoxAnswer box;
        bool refuseType;
        const char* message;
        int pdus;    // requests the instrument received
        size_t routes;
    } cases[] = {
        {BoxAnswer::kSilent, false, "与端子盒通讯超时", 1, 1},
        {BoxAnswer::kWrongRoute, false, "与端子盒通讯出错", 1, 1},
        {BoxAnswer::kAck, true, "设置信号类型失败，检查采集板是否正常", 1, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Open(TypeId::LJ00, 0, "V4.00");
        m_aux->SetBoxAnswer(c.box);
        // 14 is the signal type the Pt100 page sets.
        if (c.refuseType) m_cal->RefuseType(14);
        OpenAux();
        EXPECT_FALSE(m_sheet->m_dlgpt100.AutoCalibrate());
        EXPECT_EQ(Boxes(), std::vector<CString>{c.message});
        EXPECT_EQ(static_cast<int>(Pdus().size()), c.pdus);
        EXPECT_EQ(Routes().size(), c.routes);
        EXPECT_TRUE(m_cal->Writes().empty());
    }
}

TEST_F(ResAutoTest, NonCurrentRunCalibratesTheResistanceInputsAndReports) {
    // Route 5 stands twice because Cu50 (3, 5, 4) and Cu100 (5, 8, 7) both use it.
    const std::vector<std::string> all = {"0", "2", "6", ":", "9", "3", "5", "4", "5", "8", "7", ";", "=", "<"};
    // Rows 6 to 8 of the automatic page are the thermometers and row 9 the linear resistance. A
    // refused linear resistance is left out of rows, since its row then holds a text instead of an
    // error.
    struct Case {
        TypeId model;
        int channel;
        std::vector<std::string> routes;
        std::vector<int> rows;   // filled rows
        double linearSeries;
        const char* done;
        std::vector<int32_t> cold;
    } cases[] = {
        // The voltage groups, then Pt100, Cu50, Cu100 and the linear resistance.
        {TypeId::LJ00, 1, all, {0, 3, 4, 5, 6, 7, 8, 9}, sim::kLinearSeries, "非电流信号自动标定完成", {}},
        // A linear-resistance input whose Kmax its register cannot hold: not written, and the
        // run goes on with the cold junction.
        {TypeId::LJ00, 0, all, {0, 3, 4, 5, 6, 7, 8}, 400,
         "非电流信号自动标定完成\n以下信号未写入：\n线性电阻：Kmax超出范围(0～65535)", {-125}},
        // A 32-bit instrument on another channel: the thermometers only.
        {TypeId::NU00, 1, {"6", ":", "9", "3", "5", "4", "5", "8", "7"}, {6, 7, 8}, sim::kLinearSeries,
         "非电流信号自动标定完成", {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Open(c.model, c.channel, "V4.00");
        const bool wide = IndexOf(c.model) >= IndexOf(TypeId::NS00);
        sim::PlayAutoCalibration(*m_aux, *m_cal, wide, c.linearSeries);
        m_cal->SetCoef(0, 19, 20102, 101);
        // Sent to the instrument in tenths, so -12.5 arrives as -125, and expected only in the
        // case on channel 0.
        m_sheet->m_autoDlg.m_fAmbient = -12.5f;
        m_sheet->m_autoDlg.UpdateData(FALSE);
        m_sheet->m_autoDlg.OnAutoCalNonCurrent();
        EXPECT_EQ(Boxes(), std::vector<CString>{c.done}) << IndexOf(c.model);
        EXPECT_EQ(Routes(), c.routes);
        for (int row : c.rows) {
            CString text;
            m_sheet->m_autoDlg.Row(row)[0].GetWindowText(text);
            // A row left at 0.0 would pass the limit below, so that text is ruled out first.
            EXPECT_NE(text, CString("0.0")) << row;
            EXPECT_LT(std::fabs(std::atof(text.GetString())), 1.0) << row << " " << text.GetString();
        }
        CString linear;
        m_sheet->m_autoDlg.Row(9)[0].GetWindowText(linear);
        if (c.linearSeries != sim::kLinearSeries) {
            EXPECT_EQ(linear, CString("未写入"));
        }
        EXPECT_EQ(m_cal->ColdTemperatures(), c.cold);
        // A negative handle means a closed port; the run has to release both ports itself.
        EXPECT_LT(m_main->m_commCalibrator.m_hComm, 0);
        EXPECT_LT(m_main->m_commTermBox.m_hComm, 0);
    }
}

TEST_F(ResAutoTest, ResistanceFailureEndsTheRunAndClosesThePorts) {
    // On this model and channel the run begins with the Pt100 routes, so its first route, 6,
    // already meets the wrong answer.
    Open(TypeId::NU00, 1, "V4.00");
    sim::PlayAutoCalibration(*m_aux, *m_cal, true);
    m_cal->SetCoef(0, 19, 20102, 101);
    m_aux->SetBoxAnswer(BoxAnswer::kWrongRoute);
    m_sheet->m_autoDlg.OnAutoCalNonCurrent();
    EXPECT_EQ(Boxes(), std::vector<CString>{"与端子盒通讯出错"});
    EXPECT_EQ(Routes(), std::vector<std::string>{"6"});
    EXPECT_TRUE(m_cal->Writes().empty());
    EXPECT_LT(m_main->m_commCalibrator.m_hComm, 0);
    EXPECT_LT(m_main->m_commTermBox.m_hComm, 0);
    // The button has to be usable again after a failed run, or the operator could not start
    // another.
    EXPECT_TRUE(m_sheet->m_autoDlg.m_btnAutoNonCurrent.IsWindowEnabled());
}

}  // namespace
