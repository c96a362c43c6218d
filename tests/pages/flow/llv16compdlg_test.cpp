// The per-flow scheme on the flow-configuration page, against the simulator
// for each register layout: every flow in use behind the flow select, the
// record written with its index in one request, flows switched without any
// request, the buttons and input lists the counts give, a failure part-way
// through the flows, the 8-byte tag, and what stops a write before it goes out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/flow/llv16compdlg.h"
#include "platform/headless.h"
#include "tests/pages/flow/flowrecsim.h"

namespace {

using namespace flowrec;
using pagetest::Concat;
using pagetest::FloatRegs;
using pagetest::TextRegs;

// Tags of 7, 8 and 1 bytes: one with a single byte to spare, one that fills the field with no room
// for a terminator, and a short one. A Chinese character takes two bytes.
const char* Tag(int n) { return n == 0 ? "流量计A" : n == 1 ? "ABCDEFGH" : "F"; }

// Flow 0 gets 1.5, 3 and so on up to 19.5, and each later flow lies 100 higher, so a float stored
// under the wrong flow or at the wrong place shows. The values are exact in binary.
float FloatOfFlow(int n, int k) { return 1.5f * static_cast<float>(k + 1) + 100.0f * static_cast<float>(n); }

// Registers S+1 .. S+39 of flow n. Flow 0 takes its flow from channel 10.
Regs CompRegs(int n) {
    // The record is 4 registers of tag, 9 of list codes and 13 floats of two registers each: 4 + 9
    // + 26 = 39. The flow unit is thus at S + 5, the heat unit at S + 6 and the first float at S +
    // 14.
    Regs r = TextRegs(Tag(n), 8);
    const uint16_t lists[9] = {static_cast<uint16_t>(n % 15), static_cast<uint16_t>(n % 12),
                               static_cast<uint16_t>(n == 0 ? 10 : 1), 0, static_cast<uint16_t>(n), 2, 3, 1, 0};
    r.insert(r.end(), lists, lists + 9);
    for (int k = 0; k < 13; ++k) r = Concat({r, FloatRegs(FloatOfFlow(n, k))});
    return r;
}

// Runs its tests once per layout. S() is the flow select, and the 39 registers after it show the
// record of the selected flow.
class CompPage : public PageSimTest, public ::testing::WithParamInterface<Layout> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(L().model);
        // Eight flows whatever the type has: those beyond its count show the page leaves them alone.
        sim.AddSelectBank(static_cast<uint16_t>(L().sel), 39, 8);
        // The counts must be in place before the page is shown, because the visible flow buttons
        // and the length of the input lists depend on them.
        page.m_nFlowCount = L().flows;
        page.m_nChannelCount = L().channels;
        Show(page);
        ClearRequests();
    }
    const Layout& L() const { return GetParam(); }
    int S() const { return L().sel; }
    void LoadAll() {
        for (int n = 0; n < 8; ++n) sim.SetItemRegs(static_cast<uint16_t>(S()), n, static_cast<uint16_t>(S() + 1), CompRegs(n));
    }
    // The marker goes into all eight flows, so that a write to a flow beyond the count would show
    // as well.
    void ClearAll() {
        for (int n = 0; n < 8; ++n)
            sim.SetItemRegs(static_cast<uint16_t>(S()), n, static_cast<uint16_t>(S() + 1), Regs(39, 0x5A5A));
    }
    Regs Stored(int n) const { return sim.GetItemRegs(static_cast<uint16_t>(S()), n, static_cast<uint16_t>(S() + 1), 39); }
    // Takes the number of flows as an argument so that the failure test can ask for the requests
    // up to and including the flow that fails.
    std::vector<Pdu> ReadRequests(int flows) const {
        std::vector<Pdu> p = {ModelCheckPdu(0)};
        for (int n = 0; n < flows; ++n) {
            p.push_back(SelectFlow(L(), n));
            p.push_back(ReadPdu(S() + 1, 39));
        }
        return p;
    }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }
    void ShowFlowButton(int n) { ASSERT_TRUE(headless::Click(page, CLLV16FlowPage::kFlowButtons[n])); }

    CLLV16CompDlg page;
};

// Reading takes two requests per flow, but writing takes one: the index and the 39 registers lie
// side by side and go out together. The select therefore cannot end up on another flow between the
// two parts.
TEST_P(CompPage, ReadsEachFlowBehindTheSelectAndWritesItWithItsIndex) {
    LoadAll();
    Read();
    EXPECT_EQ(Pdus(), ReadRequests(L().flows));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(page.m_flow[0].FlowName, "流量计A");
    EXPECT_EQ(page.m_flow[0].Flow_in, 10);
    // The last float of the last flow in use, 19.5 + 100 * (flows - 1), proves that the whole
    // block was decoded to its end.
    EXPECT_FLOAT_EQ(page.m_flow[L().flows - 1].PoffHeat, FloatOfFlow(L().flows - 1, 12));

    // Everything goes back as it came: the 8-byte tag without a zero, codes no list holds.
    ClearAll();
    ClearRequests();
    Write();
    std::vector<Pdu> writes = {ModelCheckPdu(0)};
    for (int n = 0; n < L().flows; ++n) writes.push_back(pagetest::SelectWritePdu(S(), n, CompRegs(n)));
    EXPECT_EQ(Pdus(), writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    // Flows past the count must still hold the marker, although the simulator would have accepted
    // a write to them.
    for (int n = 0; n < 8; ++n) EXPECT_EQ(Stored(n), n < L().flows ? CompRegs(n) : Regs(39, 0x5A5A)) << "flow " << n + 1;
}

TEST_P(CompPage, FlowShownAfterAReadShowsItsRecord) {
    LoadAll();
    Read();
    EXPECT_EQ(Text(page, CLLV16FlowPage::kCurFlowLabel), "流量1");
    EXPECT_EQ(Text(page, 1604), "流量计A");
    EXPECT_EQ(Selection(page, 1595), 0);
    // Entry 0 means no input, so the index equals the channel number. On a layout with fewer than
    // 10 channels the list has no such entry and nothing is selected, though the record keeps 10.
    EXPECT_EQ(Selection(page, 1575), L().channels >= 10 ? 10 : -1);  // channel 10
    EXPECT_EQ(Selection(page, 1576), 0);                              // "常数"
    EXPECT_EQ(Selection(page, 1578), 2);
    EXPECT_EQ(Selection(page, 1580), 1);
    EXPECT_EQ(Text(page, 1582), "1.5");
    EXPECT_EQ(Text(page, 1598), "19.5");
    for (int n = L().flows; n < 8; ++n) EXPECT_EQ(page.m_flow[n].FlowUnit, -1) << "flow " << n + 1;  // not read
}

// SetUp() alone has prepared the page, so this is the state a user meets before any read. Each
// input list has one entry ahead of the channels, which gives channels + 1 entries.
TEST_P(CompPage, ButtonsAndInputListsFollowTheCounts) {
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(page.GetDlgItem(CLLV16FlowPage::kFlowButtons[k])->IsWindowVisible() != FALSE, k < L().flows) << k;
    const std::vector<CString>& flowIn = page.GetDlgItem(1575)->m_hWnd->items;
    const std::vector<CString>& tempIn = page.GetDlgItem(1576)->m_hWnd->items;
    ASSERT_EQ(flowIn.size(), static_cast<size_t>(L().channels + 1));
    EXPECT_EQ(flowIn.front(), "无");
    EXPECT_EQ(flowIn.back(), CString::Formatted("通道%d", L().channels));
    EXPECT_EQ(tempIn, page.GetDlgItem(1577)->m_hWnd->items);
    EXPECT_EQ(tempIn.front(), "常数");
    EXPECT_EQ(tempIn.size(), flowIn.size());
    EXPECT_EQ(page.m_nSelReg, S());
}

// The edits live in the record of the flow being left: switching stores the controls there and
// then shows the next record. Nothing reaches the instrument until a write.
TEST_P(CompPage, SwitchingFlowsKeepsTheEditsAndSendsNothing) {
    if (L().flows < 2) {
        // With a single flow the second button is hidden, and the click must be refused.
        EXPECT_FALSE(headless::Click(page, CLLV16FlowPage::kFlowButtons[1]));
        return;
    }
    LoadAll();
    Read();
    ClearRequests();
    ASSERT_TRUE(headless::Type(page, 1604, "新位号"));
    ASSERT_TRUE(headless::Type(page, 1582, "-2.25"));
    ASSERT_TRUE(headless::Pick(page, 1595, 14));
    ShowFlowButton(1);
    EXPECT_EQ(Text(page, CLLV16FlowPage::kCurFlowLabel), "流量2");
    EXPECT_EQ(page.m_nCurFlow, 1);
    EXPECT_EQ(Text(page, 1604), "ABCDEFGH");
    EXPECT_EQ(page.m_flow[0].FlowName, "新位号");
    EXPECT_FLOAT_EQ(page.m_flow[0].Tc, -2.25f);
    EXPECT_EQ(page.m_flow[0].FlowUnit, 14);
    ShowFlowButton(0);
    EXPECT_EQ(Text(page, 1604), "新位号");
    EXPECT_EQ(Text(page, 1582), "-2.25");
    EXPECT_EQ(Selection(page, 1595), 14);
    EXPECT_TRUE(Pdus().empty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(CompPage, FailureAtALaterFlowStopsWithTheFlowsBeforeItDone) {
    if (L().flows < 2) GTEST_SKIP() << "one flow";
    // With eight flows this is index 2, with two flows index 1. At least one flow is thus read
    // before the failing one.
    const int fail = std::min(3, L().flows) - 1;  // flow 3, or the last one
    LoadAll();
    // The reads let through are the model check and the blocks of the flows before the failing
    // one, 1 + fail in all.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1 + fail});
    Read();
    EXPECT_EQ(Pdus(), ReadRequests(fail + 1));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(page.m_flow[fail - 1].FlowUnit, (fail - 1) % 15);
    for (int n = fail; n < 8; ++n) EXPECT_EQ(page.m_flow[n].FlowUnit, -1) << "flow " << n + 1;
    EXPECT_EQ(Text(page, 1604), "流量计A");  // the flow shown, refreshed
    EXPECT_TRUE(page.GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());

    // The fault is used up, so this read fills the records of the remaining flows. Without it
    // their lists would still be unchosen and the write would be refused before reaching the
    // fault.
    Read();
    ClearAll();
    ClearRequests();
    headless::ClearMessageBoxes();
    // Counts writes of function 0x10 only. The model check is a read and each flow is one write,
    // so fail requests pass, unlike the 1 + fail of the read above.
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, fail});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + fail + 1));
    for (int n = 0; n < fail; ++n) EXPECT_EQ(Stored(n), CompRegs(n)) << "flow " << n + 1;
    EXPECT_EQ(Stored(fail), Regs(39, 0x5A5A));
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());
}

// Both operations stop at the model check: one message and one request each. The flow unit of -1
// shows that no record was touched.
TEST_P(CompPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    LoadAll();
    sim.SetModel(IndexOf(L().otherModel));
    Read();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{L().mismatch, L().mismatch}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ModelCheckPdu(0)}));
    EXPECT_EQ(page.m_flow[0].FlowUnit, -1);
}

TEST_P(CompPage, ValuesTypedAreWrittenButAReadReplacesThem) {
    LoadAll();
    Read();
    ASSERT_TRUE(headless::Type(page, 1586, "750"));
    ClearRequests();
    Write();
    // Offset 19 is the fourth float: 4 tag registers, 9 codes and three floats of two registers
    // come before it. It held 6 before the write.
    EXPECT_FLOAT_EQ(pagetest::FloatAt(Stored(0), 19), 750.0f);
    ASSERT_TRUE(headless::Type(page, 1586, "12"));
    Read();
    EXPECT_EQ(Text(page, 1586), "750");
}

// Cutting at exactly 8 bytes would leave half of the last two-byte character, so the cut falls
// after 7. The record is shortened too, which keeps the page in step with the instrument.
TEST_P(CompPage, TagLongerThanEightBytesGoesOutCutAtAWholeCharacter) {
    LoadAll();
    Read();
    ClearRequests();
    ASSERT_TRUE(headless::Type(page, 1604, "流量计A量"));  // 9 bytes: the last character does not fit
    Write();
    EXPECT_EQ(page.m_flow[0].FlowName, "流量计A");
    const Regs stored = Stored(0);
    EXPECT_EQ(Regs(stored.begin(), stored.begin() + 4), TextRegs("流量计A", 8));
}

// What cannot go out stops the write before any flow is sent.
struct Refusal {
    const char* name;
    int ctrl;
    const char* text;  // typed, or nullptr: a new page as it starts
    const char* message;
};

// The order matters because the cases share one page: the first needs it unread, with its lists
// unchosen, and the others start with a read.
const Refusal kRefusals[] = {
    {"NothingChosenOnANewPage", 0, nullptr, "请选择流量1瞬时单位"},
    {"RangeNotANumber", 1585, "1..2", "请输入一个数字。"},
    {"ConstantNotANumber", 1583, "x", "请输入一个数字。"},
};

TEST_P(CompPage, WhatCannotGoOutStopsTheWrite) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        if (r.text) {
            LoadAll();
            // Besides filling the lists, this read replaces the invalid text of the previous case,
            // so each case has one cause for its refusal.
            Read();
            ASSERT_TRUE(headless::Type(page, r.ctrl, r.text));
        }
        ClearAll();
        ClearRequests();
        headless::ClearMessageBoxes();
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{r.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        EXPECT_EQ(Stored(0), Regs(39, 0x5A5A));
    }
}

// Leaving a flow first takes its controls into the record. When that fails the switch is dropped,
// otherwise the typed text would be lost or shown under another flow.
TEST_P(CompPage, TextThatIsNotANumberKeepsTheFlowShown) {
    if (L().flows < 2) GTEST_SKIP() << "one flow";
    ASSERT_TRUE(headless::Type(page, 1597, "abc"));
    ShowFlowButton(1);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(page.m_nCurFlow, 0);
    EXPECT_EQ(Text(page, CLLV16FlowPage::kCurFlowLabel), "流量1");
    EXPECT_TRUE(Pdus().empty());
}

INSTANTIATE_TEST_SUITE_P(Models, CompPage, ::testing::Values(kXP00, kVB60, kVE60),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
