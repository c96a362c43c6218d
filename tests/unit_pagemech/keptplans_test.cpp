// Pages that keep their plans: what a kept plan holds is what describing the page again would
// give, whatever values its fields carry; it is made again when the page's settings change, and
// labels that name a column read the column's title as it is when a message asks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "pages/controller/bq30aicfgdlg.h"
#include "pages/led/ledppid1svdlg.h"
#include "pages/led/ledppidsvdlg.h"
#include "pages/recorder/jlyv16aidlg.h"
#include "pages/recorder/jlyv32aidlg.h"
#include "pages/recorder/jlyv32didlg.h"
#include "pages/recorder/jlyxb00naidlg.h"

namespace {

// Makes PlanFor and PlanKey of a page callable from the tests by redeclaring them as public; the
// page's behaviour is not changed.
template <class P>
struct Open : P {
    using P::PlanFor;
    using P::PlanKey;
};

// The XT00 input page with the channels of its exchange at hand.
struct OpenXt00 : Open<CJlyXB00NAiDlg> {
    // Sets the channel range directly, so a plan can be asked for without running an exchange.
    void Channels(int first, int count) {
        m_nFirst = first;
        m_nCount = count;
    }
};

// Everything a plan sends, decodes, binds and names, one line per step and field, with the
// bytes each block encodes from its members.
void Flatten(const CPagePlan& plan, std::string& out) {
    // Steps are written in order and nested plans are followed recursively, so two plans give the
    // same text only if their printed parts agree in order as well as content.
    for (const auto& s : plan.Steps()) {
        out += "step " + std::to_string(s->kind) + " " + std::to_string(s->reg) + " " + std::to_string(s->value) + " " +
               std::to_string(s->rule) + "\n";
        if (s->block) {
            const CRegBlock& b = *s->block;
            out += " block " + std::to_string(b.Start()) + "+" + std::to_string(b.Count()) + "\n";
            for (const CRegField& f : b.Fields()) {
                // Labels are asked for at this moment, so one that follows a column title shows
                // the title as it is now. A field without a key prints "-".
                out += "  " + std::to_string(static_cast<int>(f.Encoding())) + " " + std::to_string(f.Register()) + " " +
                       std::to_string(f.RegCount()) + " " + std::to_string(f.Control()) + " " +
                       std::to_string(static_cast<int>(f.Binding())) + " " + (f.Key() ? f.Key() : "-") + " " + f.Label() +
                       "\n";
            }
            // Other kinds of step may carry a block too; its fields are listed, but its bytes are
            // not encoded.
            if (s->kind == CPagePlan::Step::kBlock) {
                // Two bytes for each register, zeroed first, so bytes that Encode leaves alone
                // compare equal between two plans.
                std::vector<BYTE> regs(2 * static_cast<size_t>(b.Count()), 0);
                b.Encode(regs.data(), nullptr);
                for (BYTE r : regs) out += std::to_string(r) + ",";
                out += "\n";
            }
        }
        for (const CPagePlan& item : s->items) Flatten(item, out);
    }
}

std::string Flat(const CPagePlan& plan) {
    std::string out;
    Flatten(plan, out);
    return out;
}

// Registers of random bytes decoded into every block: the members take values of all kinds.
void Scramble(const CPagePlan& plan, std::mt19937& gen) {
    // Decoding writes through the plan's own bindings into the page, and nested plans are followed
    // as well. A plan described afterwards from the same page therefore sees the same scrambled
    // members.
    for (const auto& s : plan.Steps()) {
        if (s->block && s->kind == CPagePlan::Step::kBlock) {
            std::vector<BYTE> regs(2 * static_cast<size_t>(s->block->Count()));
            for (BYTE& r : regs) r = static_cast<BYTE>(gen());
            s->block->Decode(regs.data(), nullptr);
        }
        for (const CPagePlan& item : s->items) Scramble(item, gen);
    }
}

// Holds the kept plan of each direction against one described anew, while the members change
// underneath. A value copied into the kept plan when it was made, instead of being read from its
// member, would show as a difference.
template <class P>
void ExpectKeptPlansMatchFreshOnes(Open<P>& page) {
    CPlanKey key{};
    // Must succeed, as it is what marks the page as one that keeps plans in its present setup.
    ASSERT_TRUE(page.PlanKey(key));
    std::mt19937 gen(7);
    for (CPagePlan::Direction dir : {CPagePlan::kRead, CPagePlan::kWrite}) {
        CPagePlan unused(dir);
        const CPagePlan& kept = page.PlanFor(dir, unused);
        // PlanFor takes a plan to fill when nothing is kept; its staying empty shows that the
        // answer came from the page's own store.
        EXPECT_TRUE(unused.Steps().empty());
        CPagePlan again(dir);
        // The same address on a second call: the plan was reused and not made again.
        EXPECT_EQ(&page.PlanFor(dir, again), &kept);
        // The kept plan is fetched once, before the loop, so in each trial it is older than the
        // values it has to encode.
        for (int trial = 0; trial < 4; ++trial) {
            Scramble(kept, gen);
            CPagePlan fresh(dir);
            page.DescribeExchange(fresh);
            // Two empty plans would be equal and prove nothing.
            ASSERT_FALSE(fresh.Steps().empty());
            EXPECT_EQ(Flat(kept), Flat(fresh)) << "direction " << dir << ", trial " << trial;
        }
    }
}

TEST(KeptPlans, AreWhatDescribingThePageAgainGivesWhateverItsFieldsCarry) {
    Open<BQ30AiCfgDlg> rail;
    ExpectKeptPlansMatchFreshOnes(rail);
    Open<CLedPPidSvDlg> sixty;
    ExpectKeptPlansMatchFreshOnes(sixty);
    Open<CLedPPid1SvDlg> fifty;
    ExpectKeptPlansMatchFreshOnes(fifty);
    Open<CJlyV16AiDlg> recorder;
    // Starts past the first channel and covers five, so an offset mixed up with a channel number
    // would show; the titles run from 通道7 to 通道12.
    recorder.m_nFirstChan = 6;
    recorder.m_nChanCount = 5;
    for (int c = 0; c < 6; ++c) recorder.m_strChanLabel[c] = CString::Formatted("通道%d", 7 + c);
    ExpectKeptPlansMatchFreshOnes(recorder);
    Open<CJlyV32AiDlg> zd00Input;
    zd00Input.m_nFirstChan = 91;
    ExpectKeptPlansMatchFreshOnes(zd00Input);
    Open<CJlyV32DiDlg> zd00Digital;
    zd00Digital.m_nFirstChan = 6;
    ExpectKeptPlansMatchFreshOnes(zd00Digital);
    OpenXt00 xt00Custom;
    xt00Custom.m_nKind = 2;
    xt00Custom.Channels(90, 6);
    ExpectKeptPlansMatchFreshOnes(xt00Custom);
}

// The XT00 input page's plans follow the channels of the exchange, its kind and registers.
TEST(KeptPlans, OfTheXt00InputPageAreMadeAgainForOtherChannelsKindOrRegisters) {
    // One page goes through all the changes, so each row starts from what the rows before it left.
    OpenXt00 page;
    page.m_nKind = 1;
    page.m_nChanCount = 12;
    CPagePlan unused(CPagePlan::kWrite);
    // Held as a pointer because it is asked for again after each change, when another plan may be
    // returned.
    const CPagePlan* kept = &page.PlanFor(CPagePlan::kWrite, unused);
    EXPECT_TRUE(kept->Steps().empty());  // no exchange described yet: no channels

    // One change of the setup and what the plan must then hold: the number of channels, the value
    // that selects the first of them and the register it goes to.
    struct Change {
        const char* what;
        void (*apply)(OpenXt00&);
        size_t channels;
        int firstSelect;
        int selectReg;
    };
    // The select value is 100 times the kind plus the channel index. In the last row the range
    // starts at 6 and the page has 8 channels, so 6 and 7 remain: 2 items, the first selected by 2
    // * 100 + 6 = 206.
    const Change changes[] = {
        {"all channels", [](OpenXt00& p) { p.Channels(0, 100); }, 12u, 100, 30},
        {"fewer channels", [](OpenXt00& p) { p.m_nChanCount = 8; }, 8u, 100, 30},
        {"other kind", [](OpenXt00& p) { p.m_nKind = 2; }, 8u, 200, 30},
        {"other select register", [](OpenXt00& p) { p.m_nChanSelReg = 40; }, 8u, 200, 40},
        {"second group", [](OpenXt00& p) { p.Channels(6, 6); }, 2u, 206, 40},
    };
    for (const Change& c : changes) {
        c.apply(page);
        kept = &page.PlanFor(CPagePlan::kWrite, unused);
        ASSERT_EQ(kept->Steps().size(), 1u) << c.what;
        ASSERT_EQ(kept->Steps()[0]->items.size(), c.channels) << c.what;
        // When writing, the select register is the first field of the channel's block, so its
        // value has to be taken from the encoded bytes.
        const CRegBlock& window = *kept->Steps()[0]->items[0].Steps()[0]->block;
        EXPECT_EQ(window.Start(), c.selectReg) << c.what;
        EXPECT_EQ(window.Fields().front().Register(), c.selectReg) << c.what;
        std::vector<BYTE> regs(2 * static_cast<size_t>(window.Count()));
        window.Encode(regs.data(), nullptr);
        // A register is sent high byte first: 206 is the bytes 0 and 206.
        EXPECT_EQ(regs[0] << 8 | regs[1], c.firstSelect) << c.what;
    }
    EXPECT_TRUE(unused.Steps().empty());
}

TEST(KeptPlans, AreMadeAgainWhenThePageIsSetUpOtherwiseAndNameColumnsByTheirTitleNow) {
    Open<CJlyV16AiDlg> page;
    page.m_nFirstChan = 0;
    page.m_nChanCount = 6;
    for (int c = 0; c < 6; ++c) page.m_strChanLabel[c] = CString::Formatted("通道%d", c + 1);
    CPagePlan unused(CPagePlan::kRead);
    const CPagePlan* kept = &page.PlanFor(CPagePlan::kRead, unused);
    ASSERT_EQ(kept->Steps().size(), 1u);
    EXPECT_EQ(kept->Steps()[0]->items.size(), 6u);
    // The first field of the second step of the second channel. The reference points into the kept
    // plan, so it is used only before the setup changes below.
    const CRegField& tag = kept->Steps()[0]->items[1].Steps()[1]->block->Fields().front();
    EXPECT_STREQ(tag.Label(), "通道2位号");
    // Only the title changes and PlanFor is not called again, so the new text must come from the
    // field reading the title when asked.
    page.m_strChanLabel[1] = "二号炉";
    EXPECT_STREQ(tag.Label(), "二号炉位号");  // the kept field, asked again

    struct Change {
        const char* what;
        void (*apply)(Open<CJlyV16AiDlg>&);
        size_t channels;
        int firstSelect;
        int selectReg;
    };
    // The changes add up: the last row still has 2 channels starting at 12, now with select
    // register 30.
    const Change changes[] = {
        {"fewer channels", [](Open<CJlyV16AiDlg>& p) { p.m_nChanCount = 2; }, 2u, 0, 14},
        {"other first channel", [](Open<CJlyV16AiDlg>& p) { p.m_nFirstChan = 12; }, 2u, 12, 14},
        {"other model's registers", [](Open<CJlyV16AiDlg>& p) { p.m_nChanSelReg = 30; }, 2u, 12, 30},
    };
    for (const Change& c : changes) {
        c.apply(page);
        kept = &page.PlanFor(CPagePlan::kRead, unused);
        ASSERT_EQ(kept->Steps()[0]->items.size(), c.channels) << c.what;
        // When reading, the channel is selected by a step of its own that carries register and
        // value, so no block needs encoding here.
        EXPECT_EQ(kept->Steps()[0]->items[0].Steps()[0]->value, c.firstSelect) << c.what;
        EXPECT_EQ(kept->Steps()[0]->items[0].Steps()[0]->reg, c.selectReg) << c.what;
    }
    // The spare plan served every call above and is still empty, so each answer, remade ones
    // included, came from the page's store.
    EXPECT_TRUE(unused.Steps().empty());
}

}  // namespace
