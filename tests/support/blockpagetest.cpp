#include "tests/support/blockpagetest.h"

#include "platform/headless.h"
#include "tests/support/templatechecks.h"

void BlockPageTest::FillPattern() {
    for (auto [start, count] : PageBlocks())
        for (int r = start; r < start + count; ++r) sim.SetReg(static_cast<uint16_t>(r), static_cast<uint16_t>(r));
}

void BlockPageTest::ClearBlocks(uint16_t fill) {
    for (auto [start, count] : PageBlocks())
        sim.SetRegs(static_cast<uint16_t>(start), std::vector<uint16_t>(static_cast<size_t>(count), fill));
}

std::vector<pagetest::Pdu> BlockPageTest::ExpectedReads() const {
    std::vector<pagetest::Pdu> out = {ModelCheckPdu()};
    for (auto [start, count] : PageBlocks()) out.push_back(ReadPdu(start, count));
    return out;
}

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

void BlockPageTest::ExpectMember(const CRegMemberRef& m, double value) {
    ASSERT_TRUE(m);
    if (m.pInt) {
        EXPECT_EQ(*m.pInt, static_cast<int>(value));
    } else if (m.pFloat) {
        EXPECT_EQ(*m.pFloat, static_cast<float>(value));
    }
}

void BlockPageTest::ExpectTemplateHoldsPlan(CRegPage& page) {
    const DlgTemplate* t = FindDlgTemplate(page.GetTemplateId());
    ASSERT_NE(t, nullptr);
    const pagetest::BoundCount n = pagetest::ExpectBoundControls(page, *t);
    EXPECT_GT(n.bound, 10);
    CPagePlan plan(CPagePlan::kRead);
    page.DescribeExchange(plan);
    plan.ForEachField([&](const CRegField& f) {
        if (f.Binding() != RegBind::kList) return;
        const DlgControl* c = pagetest::FindControl(*t, f.Control());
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
