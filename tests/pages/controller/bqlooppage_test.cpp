// The regulator's two loop pages against the simulator: the control page
// (loop select 110, block 140 to 156) and the set-point program page (loop
// select 110, block 111 to 117, and the segment select 118 of the loop
// selected). The requests of a read and a write, round trips that leave
// every loop's registers as they were, loop switches that send nothing and
// keep what was typed, the control page's output-type list per loop, the
// stop rules of each page, and the checks that stop a write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/controller/bq30ctrlcfgdlg.h"
#include "pages/controller/bq30svcfgdlg.h"
#include "pages/controller/bqlists.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;
using pagetest::Concat;
using pagetest::FloatRegs;

constexpr int kLoops = 16;
constexpr uint16_t kLoopSel = 110;

// An entry the registers cannot hold, typed on a loop, and the message that stops the write.
struct Refusal {
    int loopButton;
    int ctrl;
    const char* text;
    const char* message;
};

class BqLoopTest : public PageSimTest {
protected:
    // Each refusal after a fresh read: nothing goes out after the model check.
    void ExpectRefusals(CWnd& page, const std::vector<Refusal>& refusals) {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(r.message);
            ASSERT_TRUE(headless::Click(page, 1087));
            ASSERT_TRUE(headless::Click(page, r.loopButton));
            ASSERT_TRUE(headless::Type(page, r.ctrl, r.text));
            ClearRequests();
            headless::ClearMessageBoxes();
            ASSERT_TRUE(headless::Click(page, 1022));
            EXPECT_EQ(Boxes(), (std::vector<CString>{r.message}));
            EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
        }
    }
};

// ---- control page --------------------------------------------------------------------------

// Loop n's registers 140 .. 156; loops 1 and 2 and loop 5 use a reversing drive (code 3), which
// only loops 1 and 2 offer; registers 152-155 hold something the page never reads.
Regs CtrlLoop(int n) {
    const uint16_t out = static_cast<uint16_t>(n < 2 || n == 4 ? 3 : n % 2);
    return Concat({{static_cast<uint16_t>(n % 3), static_cast<uint16_t>(n % 2), out},
                   FloatRegs(-5.0f + static_cast<float>(n)),
                   FloatRegs(100.0f - static_cast<float>(n)),
                   {static_cast<uint16_t>(2 + n)},
                   FloatRegs(12.5f + static_cast<float>(n)),
                   {static_cast<uint16_t>(300 + n), static_cast<uint16_t>(60 * n), 0x1111, 0x2222, 0x3333, 0x4444,
                    static_cast<uint16_t>(n)}});
}
Regs Written(Regs r) {
    for (int k = 12; k < 16; ++k) r[static_cast<size_t>(k)] = 0;
    return r;
}

class BqCtrlPage : public BqLoopTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::BQ30);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::BQ30), kLoopSel));  // the block at 140 follows the loop too
        Show(page);
        ClearRequests();
    }
    void LoadLoops(Regs (*pattern)(int)) {
        for (int n = 0; n < kLoops; ++n) sim.SetItemRegs(kLoopSel, n, 140, pattern(n));
    }
    Regs Loop(int n) const { return sim.GetItemRegs(kLoopSel, n, 140, 17); }
    void Click(int id) { ASSERT_TRUE(headless::Click(page, id)); }
    int OutTypeEntries() const { return const_cast<CComboBox&>(page.m_cbOutType).GetCount(); }

    BQ30CtrlCfgDlg page;
};

TEST_F(BqCtrlPage, ReadSelectsEachLoopAndWriteSendsItBackUnchanged) {
    LoadLoops(CtrlLoop);
    Click(1087);
    std::vector<Pdu> reads = {ModelCheckPdu(39)};
    for (int n = 0; n < kLoops; ++n) {
        reads.push_back(pagetest::SelectPdu(kLoopSel, n));
        reads.push_back(ReadPdu(140, 17));
    }
    EXPECT_EQ(Pdus(), reads);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Selection(page, 1662), 3);  // loop 1: "带反馈正反转"
    EXPECT_EQ(Text(page, 1589), "300");
    EXPECT_EQ(Text(page, 1664), "-5");
    EXPECT_EQ(Text(page, 1658), "回路1");

    LoadLoops([](int) { return Regs(17, 0); });
    ClearRequests();
    Click(1022);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    std::vector<Pdu> writes = {ModelCheckPdu(39)};
    for (int n = 0; n < kLoops; ++n) {
        writes.push_back(pagetest::SelectPdu(kLoopSel, n));
        writes.push_back(pagetest::WritePdu(140, Written(CtrlLoop(n))));
    }
    EXPECT_EQ(Pdus(), writes);
}

// The list offers the reversing drives on loops 1 and 2 only; loop 5's code 3 shows nothing
// chosen there and still goes back as 3.
TEST_F(BqCtrlPage, OutputTypeListFollowsTheLoopAndKeepsTheLoopsCode) {
    LoadLoops(CtrlLoop);
    Click(1087);
    struct Step {
        int button;
        int entries;
        int shown;
        const char* name;
    };
    const Step steps[] = {{1651, 4, 3, "回路2"}, {1652, 2, 0, "回路3"}, {1654, 2, -1, "回路5"},
                          {1660, 2, 0, "回路9"}, {1675, 2, 1, "回路16"}, {1650, 4, 3, "回路1"}};
    ClearRequests();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Click(s.button);
        EXPECT_EQ(Text(page, 1658), s.name);
        EXPECT_EQ(OutTypeEntries(), s.entries);
        EXPECT_EQ(Selection(page, 1662), s.shown);
    }
    EXPECT_TRUE(Pdus().empty());  // switching loops talks to nobody
    EXPECT_EQ(page.m_loop[4].outtype, 3);

    LoadLoops([](int) { return Regs(17, 0); });
    Click(1022);
    EXPECT_EQ(Loop(4), Written(CtrlLoop(4)));
}

TEST_F(BqCtrlPage, TypedValuesStayWithTheirLoopAcrossSwitches) {
    LoadLoops(CtrlLoop);
    Click(1087);
    ASSERT_TRUE(headless::Type(page, 1589, "1234"));  // loop 1 integral time
    ASSERT_TRUE(headless::Type(page, 1588, "7.5"));
    Click(1654);  // loop 5
    EXPECT_EQ(Text(page, 1589), "304");
    ASSERT_TRUE(headless::Type(page, 1590, "42"));  // loop 5 derivative time
    Click(1650);
    EXPECT_EQ(Text(page, 1589), "1234");
    EXPECT_EQ(Text(page, 1588), "7.5");
    Click(1022);
    EXPECT_EQ(sim.GetItemReg(kLoopSel, 0, 150), 1234);
    EXPECT_EQ(pagetest::FloatOf(sim.GetItemReg(kLoopSel, 0, 148), sim.GetItemReg(kLoopSel, 0, 149)), 7.5f);
    EXPECT_EQ(sim.GetItemReg(kLoopSel, 4, 151), 42);
}

TEST_F(BqCtrlPage, ReadFailingAtLoop9KeepsTheLaterRecords) {
    LoadLoops([](int) { return CtrlLoop(1); });
    Click(1087);
    LoadLoops(CtrlLoop);
    ClearRequests();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1 + 8});  // the block read of loop 9
    Click(1087);
    EXPECT_EQ(Pdus().size(), 1u + 2u * 9u);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(page.m_loop[7].ti, 307);
    for (int n = 8; n < kLoops; ++n) EXPECT_EQ(page.m_loop[n].ti, 301) << n;
    EXPECT_TRUE(page.GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());
}

TEST_F(BqCtrlPage, WriteChecksEveryLoopBeforeSendingAndStopsAtAFailure) {
    LoadLoops(CtrlLoop);
    ExpectRefusals(page, {{1650, 1589, "65536", "回路1积分时间超出范围(0～65535)"},
                          {1673, 1663, "256", "回路14输出周期超出范围(0～255)"},
                          {1651, 1666, "-1", "回路2抑制系数超出范围(0～255)"},
                          {1650, 1664, "abc", "请输入一个数字。"}});

    // The select of loop 4 fails: loops 1-3 went out, nothing after.
    Click(1087);
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kException, 3, 50, 0x10, 6});
    Click(1022);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码3"}));
    EXPECT_EQ(Pdus().size(), 1u + 7u);
}

TEST_F(BqCtrlPage, PageNeverReadAsksForAChoice) {
    Click(1022);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择回路1控制类型"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
}

// ---- set-point program page ----------------------------------------------------------------

constexpr int kSegments = 32;
constexpr uint16_t kSegSel = 118;

Regs SvHead(int n) {
    return Concat({{static_cast<uint16_t>(n == 3 ? 40 : n)},  // loop 4: a source no list holds
                   FloatRegs(10.0f * static_cast<float>(n) + 0.5f),
                   {static_cast<uint16_t>(n % 4), static_cast<uint16_t>(n % 3), static_cast<uint16_t>(n),
                    static_cast<uint16_t>(n + 1)}});
}
float SegValue(int n, int j) { return 100.0f * static_cast<float>(n) + static_cast<float>(j) + 0.25f; }
Regs Segment(int n, int j) { return Concat({FloatRegs(SegValue(n, j)), {static_cast<uint16_t>((n + 7 * j) % 256)}}); }

class BqSvPage : public BqLoopTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::BQ30);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::BQ30), kSegSel));  // and the loop select
        Show(page);
        ClearRequests();
    }
    void LoadProgram(bool zero = false) {
        for (int n = 0; n < kLoops; ++n) {
            sim.SetItemRegs(kLoopSel, n, 111, zero ? Regs(7, 0) : SvHead(n));
            for (int j = 0; j < kSegments; ++j) sim.SetItemRegs(kSegSel, j, 119, zero ? Regs(3, 0) : Segment(n, j), n);
        }
    }
    void Click(int id) { ASSERT_TRUE(headless::Click(page, id)); }

    BQ30SvCfgDlg page;
};

TEST_F(BqSvPage, ReadAndWriteMoveEveryLoopAndSegment) {
    LoadProgram();
    Click(1087);
    std::vector<Pdu> sent = Pdus();
    ASSERT_EQ(sent.size(), 1u + 16u * (2u + 64u));
    EXPECT_EQ(sent[1], pagetest::SelectPdu(kLoopSel, 0));
    EXPECT_EQ(sent[2], ReadPdu(111, 7));
    EXPECT_EQ(sent[3], pagetest::SelectPdu(kSegSel, 0));
    EXPECT_EQ(sent[4], ReadPdu(119, 3));
    EXPECT_EQ(sent[1 + 66 + 0], pagetest::SelectPdu(kLoopSel, 1));
    EXPECT_EQ(Text(page, BqSegmentValueEdit(31)), "31.25");
    EXPECT_EQ(Text(page, BqSegmentTimeEdit(2)), "14");
    EXPECT_EQ(Text(page, 1099), "0.5");

    LoadProgram(true);
    ClearRequests();
    Click(1022);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    sent = Pdus();
    ASSERT_EQ(sent.size(), 1u + 16u * (2u + 32u));
    EXPECT_EQ(sent[1], pagetest::SelectPdu(kLoopSel, 0));
    EXPECT_EQ(sent[2], pagetest::WritePdu(111, SvHead(0)));
    // Segment 5 of loop 1: its index and its values in one request.
    EXPECT_EQ(sent[3 + 4], pagetest::SelectWritePdu(kSegSel, 4, Segment(0, 4)));
    for (int n = 0; n < kLoops; ++n) {
        EXPECT_EQ(sim.GetItemRegs(kLoopSel, n, 111, 7), SvHead(n)) << "loop " << n + 1;
        for (int j = 0; j < kSegments; ++j) ASSERT_EQ(sim.GetItemRegs(kSegSel, j, 119, 3, n), Segment(n, j)) << n << "/" << j;
    }
}

// One bad segment reply costs the rest of that loop's segments, not the read.
TEST_F(BqSvPage, FailedSegmentReadMovesOnToTheNextLoop) {
    LoadProgram();
    Click(1087);
    LoadProgram(true);
    ClearRequests();
    // Function-3 requests: the model check, then per loop its block and 32 segments.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1 + 33 + 1 + 9});  // loop 2, segment 10
    Click(1087);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus().size(), 1u + 16u * 66u - 2u * 22u);
    for (int j = 0; j < kSegments; ++j) {
        EXPECT_EQ(page.m_loop[1].segsv[j], j < 9 ? 0.0f : SegValue(1, j)) << j;
        EXPECT_EQ(page.m_loop[2].segsv[j], 0.0f) << j;
    }
    EXPECT_EQ(page.m_loop[15].settype, 0);

    // A failure in the loop part ends the read.
    LoadProgram();
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 33});  // the select of loop 2
    Click(1087);
    EXPECT_EQ(Pdus().size(), 1u + 66u + 1u);
    EXPECT_EQ(page.m_loop[2].segsv[0], 0.0f);
}

TEST_F(BqSvPage, SwitchingLoopsKeepsTheTypedProgramAndAnyWriteFailureEndsTheWrite) {
    LoadProgram();
    Click(1087);
    ASSERT_TRUE(headless::Type(page, BqSegmentValueEdit(4), "120"));
    ASSERT_TRUE(headless::Type(page, BqSegmentTimeEdit(4), "30"));
    ClearRequests();
    Click(1660);  // loop 9
    EXPECT_EQ(Text(page, BqSegmentValueEdit(4)), "804.25");
    EXPECT_EQ(Text(page, 1658), "回路9");
    Click(1650);
    EXPECT_EQ(Text(page, BqSegmentValueEdit(4)), "120");
    EXPECT_TRUE(Pdus().empty());
    Click(1022);
    EXPECT_EQ(Pdus()[1 + 2 + 4], pagetest::SelectWritePdu(kSegSel, 4, Concat({FloatRegs(120.0f), {30}})));

    // A segment write that fails: nothing more goes out, no success.
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 2 + 10});  // loop 1, segment 11
    Click(1022);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus().size(), 1u + 2u + 11u);
}

TEST_F(BqSvPage, ValueItsRegisterCannotHoldStopsTheWrite) {
    LoadProgram();
    ExpectRefusals(page, {{1650, BqSegmentTimeEdit(0), "256", "回路1第1段时间超出范围(0～255)"},
                          {1650, 1102, "300", "回路1起始段号超出范围(0～255)"},
                          {1671, BqSegmentValueEdit(31), "1e39", "请输入一个数字。"}});
    // Loop 4's source code 40 is no entry: it shows nothing and goes back as it came.
    Click(1087);
    Click(1653);
    EXPECT_EQ(Selection(page, 1081), -1);
    LoadProgram(true);
    Click(1022);
    EXPECT_EQ(sim.GetItemReg(kLoopSel, 3, 111), 40);
}

// ---- both templates ------------------------------------------------------------------------

TEST(BqLoopTemplates, EveryControlOfTheLoopShownIsThereAndApart) {
    BQ30CtrlCfgDlg ctrl;
    BQ30SvCfgDlg sv;
    struct T {
        UINT id;
        const char* caption;
        std::vector<int> edits, lists;
    };
    std::vector<int> segEdits;
    for (int j = 0; j < kSegments; ++j) {
        segEdits.push_back(BqSegmentValueEdit(j));
        segEdits.push_back(BqSegmentTimeEdit(j));
    }
    for (int id : {1099, 1102, 1101}) segEdits.push_back(id);
    const T templates[] = {{403, "控制参数", {1663, 1664, 1665, 1666, 1588, 1589, 1590}, {1668, 1661, 1662}},
                           {408, "设定参数", segEdits, {1081, 1082, 1080}}};
    for (const T& tc : templates) {
        SCOPED_TRACE(tc.caption);
        const DlgTemplate* t = FindDlgTemplate(tc.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, tc.caption);
        for (int id : tc.edits) {
            const DlgControl* c = pagetest::FindControl(*t, id);
            ASSERT_NE(c, nullptr) << id;
            EXPECT_EQ(c->kind, WndKind::Edit) << id;
        }
        for (int id : tc.lists) {
            const DlgControl* c = pagetest::FindControl(*t, id);
            ASSERT_NE(c, nullptr) << id;
            EXPECT_FALSE(c->items.empty()) << id;
        }
        for (int k = 0; k < kLoops; ++k) {
            const DlgControl* b = pagetest::FindControl(*t, BqLoopButton(k));
            ASSERT_NE(b, nullptr) << k;
            EXPECT_EQ(b->text, CString::Formatted("回路%d", k + 1));
        }
        pagetest::ExpectReadWriteButtons(*t);
        pagetest::ExpectControlsApart(*t);
        EXPECT_LE(t->cx * kPixelsPerDlgUnit, 1240);
        EXPECT_LE(t->cy * kPixelsPerDlgUnit, 740);
    }
    EXPECT_EQ(pagetest::FindControl(*FindDlgTemplate(408), 1081)->items.size(), 34u);
}

}  // namespace
