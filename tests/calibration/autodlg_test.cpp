// The automatic routines of the range pages and the runs of the automatic page.
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "tests/support/autofixture.h"

namespace {

using Answer = sim::AuxSim::Answer;

// Keeps just the calibrator's entries, in order and without their four-character prefix: "CAL SR0"
// becomes "SR0", while "BOX 1" is dropped.
std::vector<std::string> Cal(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& l : log)
        if (l.compare(0, 4, "CAL ") == 0) out.push_back(l.substr(4));
    return out;
}

// Low, high and check readings of an exact 0..20 range (wide: as a 32-bit instrument sends them).
void ExactCycle(sim::CalSim& cal, bool wide) {
    // A wide reading carries eight more bits below the same value, so 20000 becomes 5120000, which
    // still fits an int.
    const int k = wide ? 256 : 1;
    cal.SetSampleCycle({{0, 0}, {20000 * k, 20000 * k}, {10000 * k, 10000 * k}});
}

// Byte 0 of a PDU is compared with the function and byte 1 with the sub-code. The size test comes
// first so that a shorter PDU is never indexed past its end; each match adds 1.
int Count(const std::vector<std::vector<uint8_t>>& pdus, uint8_t function, uint8_t sub) {
    int n = 0;
    for (const auto& p : pdus) n += p.size() >= 2 && p[0] == function && p[1] == sub;
    return n;
}

TEST_F(AutoCalTest, CurrentRoutineSendsItsCommandsAndWritesTheExactPair) {
    struct Case {
        TypeId model;
        int type;
    } cases[] = {{TypeId::RB00, 25}, {TypeId::NW00, 20}};
    for (const Case& c : cases) {
        // The framework has already run SetUp once before the body and runs TearDown once after
        // it. Tearing down first and setting up again keeps the pairs balanced and gives each
        // model an empty log and fresh simulators.
        TearDown();
        SetUp();
        Start(c.model, 0, "V4.00", false);
        ExactCycle(*m_cal, IndexOf(c.model) >= IndexOf(TypeId::LJ02));
        // A routine called directly on its page needs the auxiliary ports opened beforehand. The
        // runs started from the automatic page in later tests do without this call.
        ASSERT_TRUE(m_main->OpenAuxPorts());
        EXPECT_EQ(m_sheet->m_dlg20mv.AutoCalibrate(), 1) << IndexOf(c.model);
        // The order matters: three set-up commands, then the low, high and middle source values,
        // matching the order of the sample cycle.
        EXPECT_EQ(Cal(m_aux->Log()),
                  (std::vector<std::string>{"SF1", "SR0", "SO1", "SD0.000", "SD20.000", "SD10.000"}));
        EXPECT_EQ(m_cal->SignalType(0), c.type);
        const auto writes = m_cal->Writes();
        // Must be fatal, since the next lines index the first write.
        ASSERT_EQ(writes.size(), 1u);
        // Both models must end with the same pair, whichever of the two cycles they were fed: the
        // factor 256 of wide readings may not reach the stored coefficients.
        EXPECT_EQ(writes[0].first, 20000);
        EXPECT_EQ(writes[0].second, 0);
        // Even readings that lie exactly on the line are reported as 0.0001, not as zero; the grid
        // of the automatic page shows the same figure as "0.000100".
        EXPECT_EQ(m_sheet->m_dlg20mv.m_fAutoError[0], 0.0001f);
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(AutoCalTest, CalibratorRefusalStopsTheRoutineBeforeAnyReading) {
    Start(TypeId::RB00, 0, "V4.00", false);
    ExactCycle(*m_cal, false);
    // SR0 is the second command of the routine, so the refusal comes before a source value has
    // been set.
    m_aux->SetAnswer("SR0", Answer::kErr);
    ASSERT_TRUE(m_main->OpenAuxPorts());
    EXPECT_EQ(m_sheet->m_dlg20mv.AutoCalibrate(), 0);
    EXPECT_EQ(Boxes(), std::vector<CString>{"校验仪返回Err"});
    // 18 is 0x12, the sampling request, so a count of zero shows that no reading was taken.
    EXPECT_EQ(Count(Pdus(), 0x41, 18), 0);
    EXPECT_TRUE(m_cal->Writes().empty());
}

TEST_F(AutoCalTest, ZeroSpanIsRefusedNotWrittenAndTheRoutineGoesOn) {
    Start(TypeId::RB00, 0, "V4.00", false);
    // Low and high are both 500, so their difference is 0 and no slope can be computed from them.
    m_cal->SetSampleCycle({{500, 500}});  // the same reading at every point
    ASSERT_TRUE(m_main->OpenAuxPorts());
    // Seeded so that the check below fails if the routine leaves old text in place or appends to
    // it.
    m_sheet->m_dlg5v.m_strAutoRefused[0] = "stale";
    // The result 1 means that the routine ran to its end, not that it wrote something. A refusal
    // is told apart by the text in m_strAutoRefused.
    EXPECT_EQ(m_sheet->m_dlg5v.AutoCalibrate(), 1);
    EXPECT_TRUE(Boxes().empty());  // the automatic page reports it
    EXPECT_EQ(m_sheet->m_dlg5v.m_strAutoRefused[0], CString("标定数据无效，请重新采样"));
    EXPECT_TRUE(m_cal->Writes().empty());
    // A later routine that writes clears what the earlier one refused.
    ExactCycle(*m_cal, false);
    EXPECT_EQ(m_sheet->m_dlg5v.AutoCalibrate(), 1);
    EXPECT_TRUE(m_sheet->m_dlg5v.m_strAutoRefused[0].IsEmpty());
    EXPECT_EQ(m_cal->Writes().size(), 1u);
}

TEST_F(AutoCalTest, RunsTakeAndCheckTheirInputsBeforeSendingAnything) {
    // The refused temperatures lie one tenth beyond what a signed 16-bit count of tenths can hold:
    // 3276.8 would be 32768, past 32767, and -3276.9 would be -32769, below -32768. Text that is
    // no number stops the current run too, although that run ignores the range.
    struct Case {
        bool current;
        int channel;
        const char* ambient;
        const char* box;     // nullptr: the run goes on
    } cases[] = {
        {false, 0, "abc", "请输入一个数字。"},
        {true, 0, "abc", "请输入一个数字。"},
        {false, 0, "3276.8", "环境温度超出范围(-3276.8～3276.7)"},
        {false, 0, "-3276.9", "环境温度超出范围(-3276.8～3276.7)"},
        // Runs that write no ambient temperature do not check it.
        {true, 0, "3276.8", nullptr},
        {false, 1, "3276.8", nullptr},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Start(TypeId::RB00, c.channel, "V4.00", true);
        ExactCycle(*m_cal, false);
        // Typed into the edit control rather than stored in a member, so the run itself has to
        // fetch and convert the text.
        ASSERT_TRUE(headless::Type(m_sheet->m_autoDlg, 1111, c.ambient));
        if (c.current)
            m_sheet->m_autoDlg.OnAutoCalCurrent();
        else
            m_sheet->m_autoDlg.OnAutoCalNonCurrent();
        const std::string what = std::string(c.current ? "current " : "non-current ") + c.ambient;
        if (!c.box) {
            // Here it is enough that something was sent; how the run ends is left to the other
            // tests.
            EXPECT_FALSE(m_aux->Log().empty()) << what;
            continue;
        }
        EXPECT_EQ(Boxes(), std::vector<CString>{c.box}) << what;
        EXPECT_TRUE(m_aux->Log().empty()) << what;
        EXPECT_TRUE(Pdus().empty()) << what;
        EXPECT_TRUE(AuxPortsClosed());
        // The button has to be usable again after a refusal, so that the operator can correct the
        // text and retry.
        EXPECT_TRUE(m_sheet->m_autoDlg.m_btnAutoNonCurrent.IsWindowEnabled());
        EXPECT_EQ(Text(m_sheet->m_autoDlg, 1111), CString(c.ambient));  // what was typed stays
    }
}

TEST_F(AutoCalTest, CurrentRunRoutesCalibratesAndReports) {
    struct Case {
        TypeId model;
        const char* version;
        int routines;      // 0-20 mA, then 0-10 mA before NS00 in the list
    } cases[] = {{TypeId::RB00, "V4.00", 2}, {TypeId::NU00, "V5.00", 1}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Start(c.model, 0, c.version, true);
        ExactCycle(*m_cal, IndexOf(c.model) >= IndexOf(TypeId::LJ02));
        m_sheet->m_autoDlg.OnAutoCalCurrent();
        const auto log = m_aux->Log();
        ASSERT_FALSE(log.empty());
        // The terminal box must be switched before the calibrator gets its first command, or the
        // signal would go to the wrong terminals.
        EXPECT_EQ(log[0], "BOX 1");
        // A routine sends six calibrator commands, so RB00 with two routines gives 12 and NU00
        // with one gives 6.
        EXPECT_EQ(Cal(log).size(), 6u * c.routines);
        EXPECT_EQ(Boxes(), std::vector<CString>{"电流信号自动标定完成"});
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "消息");
        CString text;
        m_sheet->m_autoDlg.Row(1)[0].GetWindowText(text);
        EXPECT_EQ(text, "0.000100");
        m_sheet->m_autoDlg.Row(2)[0].GetWindowText(text);
        // Row 2 belongs to the second routine and keeps its initial "0.0" when the model runs just
        // one.
        EXPECT_EQ(text, c.routines == 2 ? "0.000100" : "0.0");
        EXPECT_TRUE(AuxPortsClosed());
        EXPECT_TRUE(m_sheet->m_autoDlg.m_btnAutoCurrent.IsWindowEnabled());
    }
}

// data/dev/COM1 pointed at another instrument once the run has set the instrument's signal type
// and turns to the calibrator (an adapter replugged meanwhile): every later frame of the run
// still goes to the instrument it started with, and the run ends as it would.
TEST_F(AutoCalTest, ComLinkMovedDuringARunLeavesTheOtherInstrumentUntouched) {
    Start(TypeId::NU00, 0, "V5.00", true);
    ExactCycle(*m_cal, IndexOf(TypeId::NU00) >= IndexOf(TypeId::LJ02));
    // The second instrument is of the same model, so it could answer the run's frames and the run
    // would still look right. Its request count is what reveals a stray frame.
    sim::InstrumentSim other{IndexOf(TypeId::NU00), 1};
    const std::string otherPty = other.StartPty();
    ASSERT_FALSE(otherPty.empty());
    std::atomic<bool> moved = false;
    const auto move = [&] {
        // exchange tests and sets the flag in one step, so later source commands do not move the
        // link again.
        if (moved.exchange(true)) return;
        // The old link has to go first, because symlink fails when the path already exists.
        unlink("data/dev/COM1");
        EXPECT_EQ(symlink(otherPty.c_str(), "data/dev/COM1"), 0);
    };
    // The hook holds references to locals of this test, which therefore have to outlive the run
    // started below.
    m_aux->OnSource([&](double) { move(); });

    ASSERT_TRUE(headless::Click(m_sheet->m_autoDlg, m_sheet->m_autoDlg.m_btnAutoCurrent.GetDlgCtrlID()));
    EXPECT_TRUE(moved);
    EXPECT_EQ(other.RequestCount(), 0u) << "a frame of the run reached the other instrument";
    EXPECT_GT(Count(Pdus(), 0x41, 0x12), 0);  // the samples, after the move
    EXPECT_EQ(Boxes(), std::vector<CString>{"电流信号自动标定完成"});
    other.Stop();
}

TEST_F(AutoCalTest, NonCurrentRunGoesOnPastRefusedRoutesAndNamesThemLast) {
    // RB00: the 0-5 V and the millivolt groups, then the resistance routines, which find no
    // coefficients in readings that do not change between their resistors, then the cold junction.
    Start(TypeId::RB00, 0, "V4.00", true);
    ExactCycle(*m_cal, false);
    ASSERT_TRUE(headless::Type(m_sheet->m_autoDlg, 1111, "25.3"));
    m_sheet->m_autoDlg.OnAutoCalNonCurrent();
    const auto log = m_aux->Log();
    ASSERT_GE(log.size(), 8u);
    EXPECT_EQ(log[0], "BOX 0");
    // Entry 0 selects the first box route and entries 1 to 6 are the six commands of its one range
    // routine, which puts the next route at index 7.
    EXPECT_EQ(log[7], "BOX 2");
    // Four range routines of six commands each; the resistance routines add none.
    EXPECT_EQ(Cal(log).size(), 24u);
    EXPECT_EQ(log.back(), "BOX <");
    EXPECT_EQ(Boxes(), std::vector<CString>{"非电流信号自动标定完成\n以下信号未写入：\n"
                                            "Pt100：标定数据无效，请重新采样\n"
                                            "Cu50：标定数据无效，请重新采样\n"
                                            "Cu100：标定数据无效，请重新采样\n"
                                            "线性电阻：Kmax超出范围(0～65535)"});
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "消息");
    EXPECT_EQ(m_cal->Writes().size(), 4u);  // the four ranges, nothing for the resistances
    // The typed 25.3 is sent in tenths, as 253.
    EXPECT_EQ(m_cal->ColdTemperatures(), std::vector<int32_t>{253});
    for (int row = 0; row < CAutoDlg::kRows; ++row) {
        CString text;
        m_sheet->m_autoDlg.Row(row)[0].GetWindowText(text);
        // Rows 1 and 2 are the current ranges, which this run leaves alone. Rows 0, 3, 4 and 5 are
        // the four written ranges, and the rows after them show that their coefficients were
        // refused.
        const char* expected = row == 1 || row == 2 ? "0.0" : (row <= 5 ? "0.000100" : "未写入");
        EXPECT_EQ(text, expected) << row;
    }
    EXPECT_TRUE(AuxPortsClosed());
}

TEST_F(AutoCalTest, FailedExchangeAfterARefusedRouteEndsTheRunAndNamesTheRoute) {
    Start(TypeId::RB00, 0, "V4.00", true);
    ExactCycle(*m_cal, false);
    m_cal->RefuseType(17);  // the linear-resistance step cannot set its signal type
    m_sheet->m_autoDlg.OnAutoCalNonCurrent();
    // The failure gets its own box first, then the routes refused up to that point are listed
    // without the completion line. The linear resistance is missing from the list because it
    // failed in the exchange and was not refused for its data.
    EXPECT_EQ(Boxes(), (std::vector<CString>{"设置信号类型失败，检查采集板是否正常",
                                             "以下信号未写入：\n"
                                             "Pt100：标定数据无效，请重新采样\n"
                                             "Cu50：标定数据无效，请重新采样\n"
                                             "Cu100：标定数据无效，请重新采样"}));
    EXPECT_TRUE(m_cal->ColdTemperatures().empty());  // no cold-junction step
    EXPECT_TRUE(AuxPortsClosed());
    EXPECT_TRUE(m_sheet->m_autoDlg.m_btnAutoNonCurrent.IsWindowEnabled());
}

TEST_F(AutoCalTest, FailuresEndTheRunWithTheirOwnMessage) {
    // Both cases fail at the terminal box, the first step of a run, so neither instrument nor
    // calibrator may have received anything.
    struct Case {
        bool linkBox;
        bool silentBox;
        const char* box;
    } cases[] = {
        {false, false, "无法打开端子盒串口COM3\n/dev/ttyS2: No such file or directory"},
        {true, true, "与端子盒通讯超时"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Start(TypeId::NU00, 0, "V5.00", true, true, c.linkBox);
        if (c.silentBox) m_aux->SetBoxAnswer(sim::AuxSim::BoxAnswer::kSilent);
        m_sheet->m_autoDlg.OnAutoCalCurrent();
        EXPECT_EQ(Boxes(), std::vector<CString>{c.box});
        EXPECT_TRUE(Pdus().empty());
        // Filtered to the calibrator's entries, because a silent box may still have logged the
        // request it did not answer.
        EXPECT_TRUE(Cal(m_aux->Log()).empty());
        EXPECT_TRUE(AuxPortsClosed());
    }
}

TEST_F(AutoCalTest, RestoreDefaultsSendsTheModelsBlocks) {
    struct Case {
        TypeId model;
        std::vector<std::pair<int, int>> blocks;  // offset, length
    } cases[] = {
        {TypeId::LG20, {{18, 12}}},
        {TypeId::LG00, {{60, 40}, {160, 40}, {218, 12}}},
        {TypeId::LJ40, {{60, 40}, {160, 40}, {260, 40}, {360, 40}}},
        {TypeId::GA00, {}},
        {TypeId::KM40, {}},  // no default block: nothing restored, no success reported
        {TypeId::RB00, {{60, 40}}},
        {TypeId::RC00, {{60, 40}, {160, 40}}},
        {TypeId::RD01, {{60, 40}, {160, 40}}},
        {TypeId::RF00_60, {{60, 40}}},
        {TypeId::RH00, {{60, 40}, {160, 40}}},
        {TypeId::LG10, {{60, 40}, {160, 40}, {218, 12}}},
        {TypeId::LJ00, [] {
             std::vector<std::pair<int, int>> b;
             // Sixteen blocks, 100 apart: offsets 60, 160 and so on up to 1560.
             for (int k = 0; k < 16; ++k) b.push_back({60 + 100 * k, 40});
             return b;
         }()},
        {TypeId::NS00, {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Start(c.model, 0, "V4.00", false);
        // Answers each write with its function and sub-code, so that a model with several blocks
        // gets through all of them.
        m_inst->SetHook(0x42, [](const std::vector<uint8_t>& pdu) -> std::optional<std::vector<uint8_t>> {
            return std::vector<uint8_t>{0x42, pdu.size() > 1 ? pdu[1] : uint8_t(0)};
        });
        m_sheet->m_autoDlg.OnRestoreDefaults();
        const auto pdus = Pdus();
        // Must be fatal: the loop uses the same index for the sent PDUs and the expected blocks.
        ASSERT_EQ(pdus.size(), c.blocks.size()) << IndexOf(c.model);
        for (size_t i = 0; i < pdus.size(); ++i) {
            const auto& p = pdus[i];
            // Five header bytes come before the data: function, sub-code, two for the offset and
            // one for the length. A block of 40 thus makes a PDU of 45 bytes.
            ASSERT_EQ(p.size(), 5u + c.blocks[i].second);
            EXPECT_EQ(p[1], 0xFF);
            // The offset is sent high byte first, so 260 arrives as 1 and 4.
            EXPECT_EQ(p[2] * 256 + p[3], c.blocks[i].first);
            EXPECT_EQ(p[4], c.blocks[i].second);
            // The first data word is 0x4E20, which is 20000, again high byte first.
            EXPECT_EQ(p[5], 0x4E);
            EXPECT_EQ(p[6], 0x20);
            // Data bytes 32 and 33 exist only in the long blocks; a block of 12 ends well before
            // them.
            if (c.blocks[i].second == 40) {
                EXPECT_EQ(p[5 + 32], 0x69);
                EXPECT_EQ(p[5 + 33], 0xB4);
            }
        }
        EXPECT_EQ(Boxes(), c.blocks.empty() ? std::vector<CString>{} : std::vector<CString>{"恢复成功"});
    }
}

TEST_F(AutoCalTest, RestoreDefaultsFailingFirstBlockReportsNoSuccess) {
    Start(TypeId::LG00, 0, "V4.00", true);
    m_inst->InjectFault({sim::Fault::kException, 2}, 10);
    m_sheet->m_autoDlg.OnRestoreDefaults();
    // LG00 has three blocks, so a single request shows that the first failure keeps the other two
    // from being sent.
    EXPECT_EQ(Pdus().size(), 1u);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0], "恢复成功");
    EXPECT_TRUE(m_sheet->m_autoDlg.m_btnRestore.IsWindowEnabled());
}

}  // namespace
