/*
 * Drives a page's read and write buttons against the simulator and compares requests, registers,
 * members and controls with what the block list predicts. Each block register starts out holding
 * its own number, so a value that lands one register off no longer matches. Expected requests come
 * from the same PageBlocks() list in the same order, after the model check. A write sends what an
 * earlier read left in the page, so the round trip reads first, clears the blocks, then writes.
 */
#include "tests/support/blockpagetest.h"

#include "platform/headless.h"
#include "tests/support/templatechecks.h"

void BlockPageTest::FillPattern() {
    for (auto [start, count] : PageBlocks())
        for (int r = start; r < start + count; ++r) sim.SetReg(static_cast<uint16_t>(r), static_cast<uint16_t>(r));
}

void BlockPageTest::ClearBlocks() {
    for (auto [start, count] : PageBlocks())
        sim.SetRegs(static_cast<uint16_t>(start), std::vector<uint16_t>(static_cast<size_t>(count), ClearValue()));
}

std::vector<pagetest::Pdu> BlockPageTest::ExpectedReads() const {
    std::vector<pagetest::Pdu> out = {ModelCheckPdu()};
    for (auto [start, count] : PageBlocks()) out.push_back(ReadPdu(start, count));
    return out;
}

// A block of start 100 and count 3 expects the write head followed by the words 100, 101 and 102,
// with 0 in place of any register the page always zeroes.
std::vector<pagetest::Pdu> BlockPageTest::ExpectedPatternWrites() const {
    std::vector<pagetest::Pdu> out = {ModelCheckPdu()};
    for (auto [start, count] : PageBlocks()) {
        pagetest::Pdu p = pagetest::WriteHead(start, count);
        for (int r = start; r < start + count; ++r) pagetest::PutWord(p, Pattern(r));
        out.push_back(p);
    }
    return out;
}

void BlockPageTest::Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }

void BlockPageTest::Write() { ASSERT_TRUE(headless::Click(page(), 1022)); }

void BlockPageTest::ExpectPatternRoundTrip() {
    FillPattern();
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads());
    EXPECT_TRUE(Boxes().empty());

    ClearBlocks();
    // ClearBlocks() may already have left 0 here, so another value is needed to prove that the
    // page itself wrote the 0.
    for (auto [start, count] : PageBlocks())
        for (int r = start; r < start + count; ++r)
            if (AlwaysZero(r)) sim.SetReg(static_cast<uint16_t>(r), 0x5A5A);
    // Drops the read's requests, leaving only the write's to compare.
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), ExpectedPatternWrites());
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (auto [start, count] : PageBlocks())
        for (int r = start; r < start + count; ++r)
            EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(r)), Pattern(r)) << "register " << r;
}

void BlockPageTest::ReadSpots(const std::vector<Spot>& spots) {
    FillPattern();
    // Spots go in after the pattern, which would otherwise overwrite them.
    for (const Spot& s : spots) sim.SetRegs(static_cast<uint16_t>(s.reg), s.regs);
    Read();
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.key);
        ExpectMember(page().FindMember(s.key), s.member);
        if (s.shown) {
            EXPECT_EQ(Text(page(), s.ctrl), s.shown);
        } else {
            EXPECT_EQ(Selection(page(), s.ctrl), s.selection);
        }
    }
}

void BlockPageTest::ExpectSpotsWritten(const std::vector<Spot>& spots) {
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.key);
        const std::vector<uint16_t>& want = s.written.empty() ? s.regs : s.written;
        EXPECT_EQ(sim.GetRegs(static_cast<uint16_t>(s.reg), static_cast<int>(want.size())), want);
    }
}

void BlockPageTest::ExpectMember(const CRegMemberRef& m, double value) {
    ASSERT_TRUE(m);
    if (m.pInt) {
        EXPECT_EQ(*m.pInt, static_cast<int>(value));
    } else if (m.pFloat) {
        // The expected double is narrowed first: 0.1 as a double differs from 0.1f, so an exact
        // comparison would fail.
        EXPECT_EQ(*m.pFloat, static_cast<float>(value));
    }
}

void BlockPageTest::ExpectTemplateHoldsPlan(CRegPage& page, int minBound) {
    const DlgTemplate* t = FindDlgTemplate(page.GetTemplateId());
    ASSERT_NE(t, nullptr);
    const pagetest::BoundCount n = pagetest::ExpectBoundControls(page, *t);
    EXPECT_GE(n.bound, minBound);
    CPagePlan plan(CPagePlan::kRead);
    page.DescribeExchange(plan);
    plan.ForEachField([&](const CRegField& f) {
        if (f.Binding() != RegBind::kList) return;
        const DlgControl* c = pagetest::FindControl(*t, f.Control());
        // A failed assertion leaves only the lambda, so the remaining fields are still checked.
        ASSERT_NE(c, nullptr) << "control " << f.Control();
        EXPECT_FALSE(c->items.empty()) << "control " << f.Control();
    });
    pagetest::ExpectReadWriteButtons(*t);
    pagetest::LayoutRules rules;
    rules.groupsHold = true;
    pagetest::ExpectControlsApart(*t, rules);
    // Room for the sheet's frame and tabs on a 1280 x 800 screen.
    EXPECT_LE(t->cx * kPixelsPerDlgUnit, 1240);
    EXPECT_LE(t->cy * kPixelsPerDlgUnit, 740);
}
