// The segment-program pages of the LED program regulators against the
// simulator, one case per page (sixty segments from register 115, fifty
// from 130): the blocks of a read and a write, the first and last segment
// and the segments on either side of each block boundary, the start
// segment shown from 1, round trips, refusals and failed blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/led/ledppid1svdlg.h"
#include "pages/led/ledppidsvdlg.h"
#include "platform/headless.h"
#include "tests/support/blockpagetest.h"

namespace {

using Pdu = std::vector<uint8_t>;

// The fifty-segment page serves two models, RF01 and RF00_50, so three cases run on two pages.
struct Pages {
    CLedPPidSvDlg sv60;
    CLedPPid1SvDlg sv50;
};

// Register layout: three header registers, then three per segment (time, then a float set value in
// two registers), and the hysteresis as a float at 298. Sixty segments from 115 end right before
// it: 115 + 3 + 180 = 298. Fifty from 130 end at 282 and leave 283 to 297 unused by the page.
struct ProgramCase {
    const char* name;
    TypeId model;
    int segments;
    int header;                               // unit, start, loop; segment 1 follows
    std::vector<std::pair<int, int>> blocks;  // start, count, in request order
    const char* mismatch;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

// A block of 30 holds the header and segments 1 to 9, or ten whole segments, so no segment is
// split between two requests. The last segment has a block of 3 to itself, and the hysteresis a
// block of 2.
const ProgramCase kPrograms[] = {
    {"SixtySegments", TypeId::RF00_60, 60, 115,
     {{115, 30}, {145, 30}, {175, 30}, {205, 30}, {235, 30}, {265, 30}, {295, 3}, {298, 2}},
     "该仪表不是RF02六十段调节器"},
    {"FiftySegmentsRF01", TypeId::RF01, 50, 130,
     {{130, 30}, {160, 30}, {190, 30}, {220, 30}, {250, 30}, {280, 3}, {298, 2}},
     "该仪表不是RF00五十段双输出调节器"},
    {"FiftySegmentsRF00", TypeId::RF00_50, 50, 130,
     {{130, 30}, {160, 30}, {190, 30}, {220, 30}, {250, 30}, {280, 3}, {298, 2}},
     "该仪表不是RF01五十段调节器"},
};

std::vector<uint16_t> F(float f) { return pagetest::FloatRegs(f); }

// The accessors hide which of the two dialogs is under test, so the tests are written once in
// terms of segment numbers counted from 1.
class SegmentProgram : public BlockPageTest, public ::testing::WithParamInterface<ProgramCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(GetParam().model);
        Show(page());
        // The tests compare the complete list of requests, so it has to start empty.
        ClearRequests();
    }
    // The cast gives both branches the common base type; the two dialog classes do not convert to
    // each other.
    CRegPage& page() override { return GetParam().segments == 60 ? static_cast<CRegPage&>(pages.sv60) : pages.sv50; }
    // Returns the member itself, not a copy; the file key test compares its address.
    int& Time(int n) { return GetParam().segments == 60 ? pages.sv60.Time(n) : pages.sv50.Time(n); }
    float& SetValue(int n) { return GetParam().segments == 60 ? pages.sv60.SetValue(n) : pages.sv50.SetValue(n); }
    // Segment 10 of the fifty-segment program: 130 + 3 + 3 * 9 = 160. The set value follows at the
    // next two registers.
    int TimeReg(int n) const { return GetParam().header + 3 + 3 * (n - 1); }
    // Both dialogs number their edits alike, so one class answers for both. A segment's set value
    // edit has the id after its time edit.
    static int TimeCtrl(int n) { return CLedPPidSvDlg::TimeControl(n); }

    // A program every field holds as read: unit "分", start register 3, loop 7, times and set
    // values that differ per segment, the hysteresis.
    void FillProgram() {
        const int h = GetParam().header;
        sim.SetRegs(static_cast<uint16_t>(h), {1, 3, 7});
        for (int n = 1; n <= GetParam().segments; ++n) {
            // 1000 * n + n is different for each segment and still fits 16 bits at n = 60 (60060).
            // From segment 33 on it exceeds 32767, so a time read as a signed number would show
            // up.
            sim.SetReg(static_cast<uint16_t>(TimeReg(n)), static_cast<uint16_t>(1000 * n + n));
            // Multiples of a quarter are exact in a float, and no whole n gives 0 here, so an
            // untouched member cannot pass for a read one. Segment 1 gets -6.75, segment 60 gets
            // 22.75.
            sim.SetRegs(static_cast<uint16_t>(TimeReg(n) + 1), F(0.5f * n - 7.25f));
        }
        sim.SetRegs(298, F(1.5f));
    }
    const Blocks& PageBlocks() const override { return GetParam().blocks; }
    uint16_t ClearValue() const override { return 0xEEEE; }
    // Joins the registers of the page's blocks in request order and leaves out those between them:
    // 185 registers for sixty segments, 155 for fifty.
    std::vector<uint16_t> BlockRegs() const {
        std::vector<uint16_t> v;
        for (auto [start, count] : GetParam().blocks) {
            auto part = sim.GetRegs(static_cast<uint16_t>(start), count);
            v.insert(v.end(), part.begin(), part.end());
        }
        return v;
    }
    Pages pages;
};

TEST_P(SegmentProgram, ReadAsksForEveryBlockInOrder) {
    FillProgram();
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads());
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(SegmentProgram, WriteCarriesTheProgramBackUnchangedInTheSameBlocks) {
    FillProgram();
    Read();
    // Has to be taken before the next lines overwrite registers. On the sixty-segment program 283
    // to 297 belong to segments 56 to 60, and there only the write can restore them.
    const std::vector<uint16_t> before = BlockRegs();
    // the fifty-segment page leaves the registers between its last segment and the hysteresis
    sim.SetRegs(283, std::vector<uint16_t>(15, 0x5A5A));
    ClearBlocks();
    ClearRequests();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(BlockRegs(), before);
    // On the fifty-segment page these registers lie outside the blocks, so neither the clearing
    // nor the write may have touched them.
    if (GetParam().segments == 50) {
        EXPECT_EQ(sim.GetRegs(283, 15), std::vector<uint16_t>(15, 0x5A5A));
    }
    const std::vector<Pdu> sent = Pdus();
    // One request more than there are blocks, for the model check. A fatal check, because the loop
    // below indexes by block.
    ASSERT_EQ(sent.size(), GetParam().blocks.size() + 1);
    EXPECT_EQ(sent[0], ModelCheckPdu());
    for (size_t b = 0; b < GetParam().blocks.size(); ++b) {
        auto [start, count] = GetParam().blocks[b];
        SCOPED_TRACE(start);
        // Function code, two bytes of start, two of count and one byte count make 6, then two
        // bytes per register: 66 for a block of 30.
        ASSERT_EQ(sent[b + 1].size(), static_cast<size_t>(6 + 2 * count));  // request length 7 + 2n with the address
        EXPECT_EQ(Pdu(sent[b + 1].begin(), sent[b + 1].begin() + 6),
                  (Pdu{0x10, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF), 0,
                       static_cast<uint8_t>(count), static_cast<uint8_t>(2 * count)}));
    }
}

// Segments 1, 9 | 10, 19 | 20, ... and the last one; the header and the hysteresis.
TEST_P(SegmentProgram, EachSegmentComesFromItsOwnRegistersAcrossTheBlockBoundaries) {
    FillProgram();
    Read();
    const int last = GetParam().segments;
    EXPECT_EQ(Selection(page(), 1080), 1);
    EXPECT_EQ(Text(page(), 1102), "4");  // the register counts from 0
    EXPECT_EQ(Text(page(), 1101), "7");
    EXPECT_EQ(Text(page(), 1103), "1.5");
    std::vector<int> probes = {1, last};
    // Adds the pairs 9 and 10, 19 and 20, and so on, the last and first segment of neighbouring
    // blocks. The final pair repeats the last segment, which does no harm.
    for (int n = 9; n < last; n += 10) {
        probes.push_back(n);
        probes.push_back(n + 1);
    }
    for (int n : probes) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Time(n), 1000 * n + n);
        EXPECT_FLOAT_EQ(SetValue(n), 0.5f * n - 7.25f);
        EXPECT_EQ(Text(page(), TimeCtrl(n)), CString::Formatted("%d", 1000 * n + n));
        EXPECT_EQ(Text(page(), TimeCtrl(n) + 1), CString::Formatted("%g", 0.5 * n - 7.25));
    }
    // Segment 10's time is the first register of the second block.
    EXPECT_EQ(TimeReg(10), GetParam().blocks[1].first);
    // The last segment's block is the one before the end, as the hysteresis block closes the list.
    EXPECT_EQ(TimeReg(last), GetParam().blocks[GetParam().blocks.size() - 2].first);
}

// Changes one field of each kind, in different blocks. The start segment typed as 1 is stored as
// 0, the first list entry as code 0, and the loop stays 7 because nobody typed over it.
TEST_P(SegmentProgram, TypedValuesGoToTheirRegisters) {
    FillProgram();
    Read();
    const int last = GetParam().segments;
    ASSERT_TRUE(headless::Type(page(), TimeCtrl(10), "300"));
    ASSERT_TRUE(headless::Type(page(), TimeCtrl(last) + 1, "-12.5"));
    ASSERT_TRUE(headless::Type(page(), 1102, "1"));
    ASSERT_TRUE(headless::Pick(page(), 1080, 0));
    ASSERT_TRUE(headless::Type(page(), 1103, "0.25"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(TimeReg(10))), 300);  // bytes 1, 44
    EXPECT_EQ(sim.GetRegs(static_cast<uint16_t>(TimeReg(last) + 1), 2), F(-12.5f));
    EXPECT_EQ(sim.GetRegs(static_cast<uint16_t>(GetParam().header), 3), (std::vector<uint16_t>{0, 0, 7}));
    EXPECT_EQ(sim.GetRegs(298, 2), F(0.25f));
}

struct Refusal {
    int ctrl;  // 0: segment 10's time
    const char* text;
    const char* message;
};

// The start segment is stored less one, so it accepts 1 to 256 for a register value of 0 to 255,
// while the loop segment is stored as typed and accepts 0 to 255.
TEST_P(SegmentProgram, ValuesTheRegistersCannotHoldStopTheWriteBeforeAnythingGoesOut) {
    const Refusal refusals[] = {
        {0, "65536", "第10段时间超出范围(0～65535)"},
        {0, "-1", "第10段时间超出范围(0～65535)"},
        {1102, "0", "起始段号超出范围(1～256)"},
        {1102, "257", "起始段号超出范围(1～256)"},
        {1101, "300", "循环段号超出范围(0～255)"},
    };
    FillProgram();
    Read();
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        // Puts the good values back into the controls. Otherwise the text refused in the previous
        // round would still be there and could stop this write first.
        Read();
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page(), r.ctrl ? r.ctrl : TimeCtrl(10), r.text));
        Write();
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, r.message);
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu()}));
    }
}

// Relies on the fresh page of each test: with no code read and none selected there is nothing to
// send. Compare the next test, where a code was read.
TEST_P(SegmentProgram, NoTimeUnitChosenStopsTheWrite) {
    Write();  // before any read: nothing chosen
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择时间单位"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu()}));
}

// The list only knows codes 0 and 1, so 5 selects nothing. The write still goes through, because
// the page keeps the code it read until the user picks an entry.
TEST_P(SegmentProgram, UnknownTimeUnitCodeGoesBackAsItCame) {
    FillProgram();
    sim.SetReg(static_cast<uint16_t>(GetParam().header), 5);
    Read();
    EXPECT_EQ(Selection(page(), 1080), -1);
    ClearBlocks();
    Write();
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(GetParam().header)), 5);
}

// The bad text sits in the last segment, near the end of the block list. That still only the model
// check goes out shows that all blocks are built before the first is sent.
TEST_P(SegmentProgram, TextThatIsNotANumberEndsTheWrite) {
    FillProgram();
    Read();
    ClearRequests();
    ASSERT_TRUE(headless::Type(page(), TimeCtrl(GetParam().segments) + 1, "abc"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu()}));
}

// Read and write each check the model for themselves, hence two boxes and two requests.
TEST_P(SegmentProgram, OtherInstrumentTypeGetsTheMismatchText) {
    sim.SetModel(IndexOf(GetParam().model == TypeId::RF00_60 ? TypeId::RF00_50 : TypeId::RF00_60));
    FillProgram();
    Read();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{GetParam().mismatch, GetParam().mismatch}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(), ModelCheckPdu()}));
}

// The block of the last segment fails: a read shows nothing new (the members of the blocks
// before it hold their values), a write reports no success and leaves the blocks before it
// written and the hysteresis block unsent.
TEST_P(SegmentProgram, FailedBlockInTheMiddle) {
    // Second block from the end, and also the number of blocks before it: 6 for sixty segments, 5
    // for fifty.
    const int failing = static_cast<int>(GetParam().blocks.size()) - 2;
    FillProgram();
    sim.InjectFault({sim::Fault::kException, 2, 50, 3, 1 + failing});
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    // The model check, the good blocks and the refused one; the hysteresis is not asked for after
    // a failure.
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(2 + failing));
    // Each block is decoded into the members as it arrives, but the controls are filled only after
    // the last one. So the member already holds 1001 while its edit still shows the initial 0.
    EXPECT_EQ(Time(1), 1001);
    EXPECT_EQ(Text(page(), TimeCtrl(1)), "0");

    // This read has to complete, so that the write has a full set of values to send.
    Read();
    ClearBlocks();
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kException, 2, 50, 0x10, failing});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(2 + failing));
    // The next to last segment ends the last block that was accepted, so it carries its time
    // again; the last segment and the hysteresis keep the filler.
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(TimeReg(GetParam().segments - 1))),
              1000 * (GetParam().segments - 1) + GetParam().segments - 1);
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(TimeReg(GetParam().segments))), 0xEEEE);
    EXPECT_EQ(sim.GetReg(298), 0xEEEE);
}

TEST_P(SegmentProgram, FileKeysReachTheSegmentMembers) {
    const int last = GetParam().segments;
    for (int n : {1, 10, last}) {
        SCOPED_TRACE(n);
        CRegMemberRef t = page().FindMember(CString::Formatted("t%d", n));
        CRegMemberRef sv = page().FindMember(CString::Formatted("sv%d", n));
        ASSERT_TRUE(t.pInt);
        ASSERT_TRUE(sv.pFloat);
        // Same address, so a value loaded from the file lands in the member that the page sends to
        // the instrument.
        EXPECT_EQ(t.pInt, &Time(n));
        EXPECT_EQ(sv.pFloat, &SetValue(n));
    }
    // The keys stop at the page's own segment count: t51 does not exist on the fifty-segment page.
    EXPECT_FALSE(page().FindMember(CString::Formatted("t%d", last + 1)));
    EXPECT_TRUE(page().FindMember("segunit").pInt);
    EXPECT_TRUE(page().FindMember("segstart").pInt);
    EXPECT_TRUE(page().FindMember("segloop").pInt);
    // The sixty-segment file carries no hysteresis.
    EXPECT_EQ(static_cast<bool>(page().FindMember("svdv")), last == 50);
}

TEST_P(SegmentProgram, TemplateHoldsEverySegmentWithoutOverlaps) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "曲线设定");
    // Returns the first control with the id, or null. Labels share IDC_STATIC, so the lookup is
    // only meaningful for other ids.
    auto find = [t](int id) -> const DlgControl* {
        for (const DlgControl& c : t->controls)
            if (c.id == id) return &c;
        return nullptr;
    };
    CPagePlan plan(CPagePlan::kRead);
    page().DescribeExchange(plan);
    plan.ForEachField([&](const CRegField& f) {
        const DlgControl* c = find(f.Control());
        // A fatal check inside a lambda leaves only the lambda, so the remaining fields are still
        // examined.
        ASSERT_NE(c, nullptr) << "control " << f.Control();
        EXPECT_EQ(c->kind, f.Binding() == RegBind::kList ? WndKind::ComboList : WndKind::Edit) << f.Control();
    });
    // Room for the sheet's frame and tabs on a 1280 x 800 screen.
    EXPECT_LE(t->cx * kPixelsPerDlgUnit, 1240);
    EXPECT_LE(t->cy * kPixelsPerDlgUnit, 740);
    ASSERT_NE(find(1080), nullptr);
    // The order of the entries is the register code: 0 for seconds, 1 for minutes.
    EXPECT_EQ(find(1080)->items, (std::vector<CString>{"秒", "分"}));
    // A combo box's template height includes its drop-down part. Only the closed box takes up room
    // on the page, so 12 units are used instead.
    auto height = [](const DlgControl& c) { return c.kind == WndKind::ComboList ? 12 : c.cy; };
    // Compares each pair of controls once by starting the inner loop behind the outer one.
    for (size_t i = 0; i < t->controls.size(); ++i) {
        const DlgControl& a = t->controls[i];
        EXPECT_LE(a.x + a.cx, t->cx) << a.id;
        EXPECT_LE(a.y + height(a), t->cy) << a.id;
        for (size_t j = i + 1; j < t->controls.size(); ++j) {
            const DlgControl& b = t->controls[j];
            if (a.id != IDC_STATIC) {
                EXPECT_NE(a.id, b.id) << "id used twice";
            }
            // Two rectangles are apart if one ends at or before the start of the other in either
            // direction, so touching edges are allowed: x 10 with width 20 and x 30 do not
            // overlap.
            bool apart = a.x + a.cx <= b.x || b.x + b.cx <= a.x || a.y + height(a) <= b.y || b.y + height(b) <= a.y;
            EXPECT_TRUE(apart) << "overlap: " << a.id << " and " << b.id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, SegmentProgram, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// The edit ids of the segments, as both dialogs number them.
TEST(SegmentControls, IdsRunInFourRanges) {
    const std::pair<int, int> cases[] = {{1, 1097}, {2, 1161}, {9, 1175}, {10, 1177}, {32, 1221},
                                         {33, 1099}, {34, 1223}, {50, 1255}, {60, 1275}};
    for (auto [n, id] : cases) EXPECT_EQ(CLedPPidSvDlg::TimeControl(n), id) << n;
}

}  // namespace
