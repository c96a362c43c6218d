// Channel pages describe what they are set up for now: the XT00 input page the channels of the
// exchange, its kind and registers; the recorder's input page its channels and registers, with
// labels that read the column's title as it is when a message asks.
#include <gtest/gtest.h>

#include <vector>

#include "pages/recorder/jlyv16aidlg.h"
#include "pages/recorder/jlyxb00naidlg.h"

namespace {

// The XT00 input page with the channels of its exchange at hand.
struct OpenXt00 : CJlyXB00NAiDlg {
    void Channels(int first, int count) {
        m_nFirst = first;
        m_nCount = count;
    }
};

TEST(ChannelPlans, OfTheXt00InputPageFollowTheChannelsKindAndRegisters) {
    OpenXt00 page;
    page.m_nKind = 1;
    page.m_nChanCount = 12;
    CPagePlan none(CPagePlan::kWrite);
    page.DescribeExchange(none);
    EXPECT_TRUE(none.Steps().empty());  // no exchange yet: no channels

    struct Change {
        const char* what;
        void (*apply)(OpenXt00&);
        size_t channels;
        int firstSelect;
        int selectReg;
    };
    const Change changes[] = {
        {"all channels", [](OpenXt00& p) { p.Channels(0, 100); }, 12u, 100, 30},
        {"fewer channels", [](OpenXt00& p) { p.m_nChanCount = 8; }, 8u, 100, 30},
        {"other kind", [](OpenXt00& p) { p.m_nKind = 2; }, 8u, 200, 30},
        {"other select register", [](OpenXt00& p) { p.m_nChanSelReg = 40; }, 8u, 200, 40},
        {"second group", [](OpenXt00& p) { p.Channels(6, 6); }, 2u, 206, 40},
    };
    for (const Change& c : changes) {
        c.apply(page);
        CPagePlan plan(CPagePlan::kWrite);
        page.DescribeExchange(plan);
        ASSERT_EQ(plan.Steps().size(), 1u) << c.what;
        ASSERT_EQ(plan.Steps()[0]->items.size(), c.channels) << c.what;
        const CRegBlock& window = *plan.Steps()[0]->items[0].Steps()[0]->block;
        EXPECT_EQ(window.Start(), c.selectReg) << c.what;
        EXPECT_EQ(window.Fields().front().Register(), c.selectReg) << c.what;
        std::vector<BYTE> regs(2 * static_cast<size_t>(window.Count()));
        window.Encode(regs.data(), nullptr);
        EXPECT_EQ(regs[0] << 8 | regs[1], c.firstSelect) << c.what;
    }
}

TEST(ChannelPlans, OfTheRecorderInputPageFollowItsSetUpAndNameColumnsByTheirTitleNow) {
    CJlyV16AiDlg page;
    page.m_nFirstChan = 0;
    page.m_nChanCount = 6;
    for (int c = 0; c < 6; ++c) page.m_strChanLabel[c] = CString::Formatted("通道%d", c + 1);
    {
        CPagePlan plan(CPagePlan::kRead);
        page.DescribeExchange(plan);
        ASSERT_EQ(plan.Steps().size(), 1u);
        EXPECT_EQ(plan.Steps()[0]->items.size(), 6u);
        const CRegField& tag = plan.Steps()[0]->items[1].Steps()[1]->block->Fields().front();
        EXPECT_STREQ(tag.Label(), "通道2位号");
        page.m_strChanLabel[1] = "二号炉";  // a title changed after the page was described
        EXPECT_STREQ(tag.Label(), "二号炉位号");
    }

    struct Change {
        const char* what;
        void (*apply)(CJlyV16AiDlg&);
        size_t channels;
        int firstSelect;
        int selectReg;
    };
    const Change changes[] = {
        {"fewer channels", [](CJlyV16AiDlg& p) { p.m_nChanCount = 2; }, 2u, 0, 14},
        {"other first channel", [](CJlyV16AiDlg& p) { p.m_nFirstChan = 12; }, 2u, 12, 14},
        {"other model's registers", [](CJlyV16AiDlg& p) { p.m_nChanSelReg = 30; }, 2u, 12, 30},
    };
    for (const Change& c : changes) {
        c.apply(page);
        CPagePlan plan(CPagePlan::kRead);
        page.DescribeExchange(plan);
        ASSERT_EQ(plan.Steps()[0]->items.size(), c.channels) << c.what;
        EXPECT_EQ(plan.Steps()[0]->items[0].Steps()[0]->value, c.firstSelect) << c.what;
        EXPECT_EQ(plan.Steps()[0]->items[0].Steps()[0]->reg, c.selectReg) << c.what;
    }
}

}  // namespace
