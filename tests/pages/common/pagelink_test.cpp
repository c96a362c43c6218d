// The page mechanism against the simulator: how plans go out on the link,
// the stop rules of item loops, and the page pattern around them (checks
// before a write, lists keeping codes they do not hold, locked buttons).
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "cfgfile/cfgreader.h"
#include "core/types/typeid.h"
#include "pages/common/listtable.h"
#include "pages/common/pagelink.h"
#include "pages/common/regpage.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"

namespace {

// The base class is constructed with this id, so the template registered in the PlanPage
// constructor must carry the same one.
constexpr UINT kTestPageId = 9801;
constexpr int kList = 2001, kEdit = 2002, kFloatEdit = 2003;

// A page whose plan the test gives.
class PlanPage : public CRegPage {
public:
    // The page adds no handlers for buttons 1087 and 1022; the base class answers the clicks by
    // running the plan that describe gives.
    PlanPage() : CRegPage(kTestPageId) {
        DlgTemplate t;
        t.id = kTestPageId;
        t.caption = "测试";
        t.cx = 200;
        t.cy = 100;
        t.controls = {DropList(kList, {"甲", "乙", "丙"}).At(10, 10, 60, 100), EditBox(kEdit).At(10, 30, 60, 12),
                      EditBox(kFloatEdit).At(10, 50, 60, 12), PushButton(1087, "读取").At(100, 10, 40, 14),
                      PushButton(1022, "写入").At(100, 30, 40, 14)};
        RegisterDlgTemplate(t);
    }
    // describe must be set before anything asks for the plan, since calling an empty std::function
    // throws. A test may replace it between clicks.
    void DescribeExchange(CPagePlan& plan) override { describe(plan); }
    void Lock() { m_lockButtons = {1087, 1022}; }
    void ShowAfterFailedRead() { m_bShowAfterFailedRead = true; }
    // A read and a write without the controls: through RunPlan, or on the page's link directly.
    bool Read(CMainDlg* pMain) {
        CPagePlan plan(CPagePlan::kRead);
        DescribeExchange(plan);
        return RunPlan(plan, pMain);
    }
    bool Write(CMainDlg* pMain, bool direct) {
        CPagePlan plan(CPagePlan::kWrite);
        DescribeExchange(plan);
        // The check comes before either route to the link, so a field out of range costs no
        // request.
        if (!CheckFields(plan)) return false;
        return direct ? Link(pMain).Run(plan) : RunPlan(plan, pMain);
    }

    std::function<void(CPagePlan&)> describe;
    // -1 means nothing chosen. A page that has never read is thus stopped by the list check
    // instead of sending the first entry.
    int m_code = -1;
    int m_minute = -1;
    int m_count = 0;
    float m_value = 0.0f;
};

class PageMechanism : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::RB00);
        // Set before Show, so the page never opens with an empty plan function. The float takes
        // registers 42 and 43, which fills the block of four.
        page.describe = [this](CPagePlan& plan) {
            CRegBlock& b = plan.Block(40, 4);
            b.List(40, page.m_code, "code", "类型", kList);
            b.Byte(41, page.m_count, "count", "次数", kEdit);
            b.Float(42, page.m_value, "value", "量程", kFloatEdit);
        };
        Show(page);
        // Drops the requests made so far, so that Pdus() holds what the test itself causes.
        ClearRequests();
    }
    PlanPage page;
};

// Requests of a plan: item i selects i in register 20 and reads the window 21..22.
struct LoopCase {
    // Becomes part of the test's name, where gtest accepts ASCII letters, digits and underscores.
    const char* name;
    CPagePlan::StopRule rule;
    int failAt;                      // request index that fails (0-based), -1 none
    std::vector<int> selected;       // select values that went out, in order
    bool ok;
};

// Without this gtest would print the parameter as raw bytes.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class LoopRules : public PageSimTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopRules, FailedRequestEndsWhatTheRuleSays) {
    const LoopCase& c = GetParam();
    UseModel(TypeId::RB00);
    int sink[3] = {};
    int after = 0;
    CPagePlan plan(CPagePlan::kRead);
    // In a read each item makes two requests, the select write and the window read, so item i owns
    // requests 2i and 2i + 1. Failing index 2 hits the select of item 1, index 3 its window.
    plan.Loop(3, [&](CPagePlan& item, int i) { item.SelectWindow(20, 2, i).Byte(21, sink[i], "v", "值", 0); }, c.rule);
    plan.Block(30, 1).Byte(30, after, "after", "后", 0);
    if (c.failAt >= 0) sim.InjectFault({sim::Fault::kException, 4, 50, 0, c.failAt});
    CPageLink link(&main, nullptr);
    EXPECT_EQ(link.Run(plan), c.ok);
    std::vector<int> selects;
    bool readAfter = false;
    for (const auto& pdu : Pdus()) {
        // A write PDU has function code, address, count and byte count in bytes 0 to 5, so the
        // select value is in bytes 6 and 7, high byte first. A select answered with an exception
        // still counts as sent.
        if (pdu[0] == 0x10) selects.push_back(pdu[6] * 256 + pdu[7]);
        if (pdu == ReadPdu(30, 1)) readAfter = true;
    }
    EXPECT_EQ(selects, c.selected);
    // Block 30 lies outside the loop. kEndLoop and kGoOn still read it although Run returns false
    // in the end; kStopAll gives it up.
    EXPECT_EQ(readAfter, c.rule != CPagePlan::kStopAll || c.failAt < 0);
}

// With index 2 failing, kStopAll and kEndLoop both leave {0, 1}, and just the read of block 30
// tells them apart. kGoOn also selects item 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, LoopRules,
    ::testing::Values(LoopCase{"AllSucceed", CPagePlan::kStopAll, -1, {0, 1, 2}, true},
                      // request 3 is the select of item 1
                      LoopCase{"StopAll", CPagePlan::kStopAll, 2, {0, 1}, false},
                      LoopCase{"EndLoop", CPagePlan::kEndLoop, 2, {0, 1}, false},
                      LoopCase{"GoOn", CPagePlan::kGoOn, 2, {0, 1, 2}, false},
                      // the window read of item 1 fails
                      LoopCase{"GoOnAfterWindow", CPagePlan::kGoOn, 3, {0, 1, 2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageMechanism, SelectWindowWritesTheSelectValueInsideTheBlock) {
    int a = 7, b = 0x1234;
    CPagePlan plan(CPagePlan::kWrite);
    plan.Loop(2, [&](CPagePlan& item, int i) {
        // In a write the select register and its window go out as one request, so no other value
        // can be selected between them. The items select 8 and 9.
        CRegBlock& w = item.SelectWindow(55, 2, i + 8);
        w.Byte(56, a, "a", "甲", 0);
        w.Word(57, b, "b", "乙", 0);
    });
    ASSERT_TRUE(CPageLink(&main, nullptr).Run(plan));
    // Write at register 55, three registers, six bytes: select 8, then a = 7, then b = 0x1234. A
    // Byte field still fills a whole register, here 0, 7.
    std::vector<uint8_t> first = {0x10, 0, 55, 0, 3, 6, 0, 8, 0, 7, 0x12, 0x34};
    std::vector<uint8_t> second = {0x10, 0, 55, 0, 3, 6, 0, 9, 0, 7, 0x12, 0x34};
    EXPECT_EQ(Pdus(), (std::vector<std::vector<uint8_t>>{first, second}));
}

TEST_F(PageMechanism, RequestBuffersFollowTheBlock) {
    // 100 registers: a fixed 60-byte buffer could hold neither request nor reply.
    std::vector<int> v(100, 0);
    for (int i = 0; i < 100; ++i) sim.SetReg(static_cast<uint16_t>(200 + i), static_cast<uint16_t>(1000 + i));
    CPagePlan read(CPagePlan::kRead);
    CRegBlock& b = read.Block(200, 100);
    // The fields refer to the elements of v, which are filled when the plan runs, so v must not be
    // resized before then.
    for (int i = 0; i < 100; ++i) b.Word(200 + i, v[static_cast<size_t>(i)], "w", "字", 0);
    ASSERT_TRUE(CPageLink(&main, nullptr).Run(read));
    EXPECT_EQ(v[99], 1099);
    CPagePlan write(CPagePlan::kWrite);
    // Other registers than the read used, so 1099 in register 499 can only come from this write.
    CRegBlock& w = write.Block(400, 100);
    for (int i = 0; i < 100; ++i) w.Word(400 + i, v[static_cast<size_t>(i)], "w", "字", 0);
    ASSERT_TRUE(CPageLink(&main, nullptr).Run(write));
    EXPECT_EQ(sim.GetReg(499), 1099);
    // Six bytes of header and 100 registers of two bytes.
    EXPECT_EQ(Pdus().back().size(), 6u + 200u);
}

TEST_F(PageMechanism, ListKeepsACodeItDoesNotHoldAndWritesItBack) {
    sim.SetRegs(40, {0x0007, 3});
    sim.SetFloat(42, 1.5f);
    headless::Click(page, 1087);
    // This list has no code table, so the member takes the code itself, 7, though the three
    // entries end at index 2. A list with a table gets -1 instead, as a later test shows.
    EXPECT_EQ(page.m_code, 7);
    EXPECT_EQ(Selection(page, kList), -1);
    // Cleared so that a 7 found afterwards must have been written by the page.
    sim.SetReg(40, 0);
    headless::Click(page, 1022);
    EXPECT_EQ(sim.GetReg(40), 7);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    // Once the operator picks an entry, that entry's code goes out.
    headless::Pick(page, kList, 1);
    headless::Click(page, 1022);
    EXPECT_EQ(sim.GetReg(40), 1);
}

TEST_F(PageMechanism, FieldCheckStopsTheWriteBeforeAnyWriteRequest) {
    // m_code starts at -1; without a pick the write would stop at the list and never reach the
    // count.
    headless::Pick(page, kList, 2);
    headless::Type(page, kEdit, "300");
    headless::Click(page, 1022);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "次数超出范围(0～255)");
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(headless::MessageBoxes()[0].Icon(), MB_ICONERROR);
    // The model check goes out before the fields are checked, so it is the one request seen.
    EXPECT_EQ(Pdus(), (std::vector<std::vector<uint8_t>>{ModelCheckPdu()}));
}

TEST_F(PageMechanism, TextThatIsNotANumberEndsTheWrite) {
    headless::Pick(page, kList, 2);
    headless::Type(page, kFloatEdit, "1,5");
    headless::Click(page, 1022);
    // A single box: neither a range message nor 写入成功 follows the failed conversion.
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(Pdus(), (std::vector<std::vector<uint8_t>>{ModelCheckPdu()}));
}

TEST_F(PageMechanism, ButtonsLockedDuringTheExchangeAndFreedAfterAFailure) {
    page.Lock();
    bool lockedDuringExchange = false;
    page.describe = [&](CPagePlan& plan) {
        // The call runs in the middle of the exchange, the moment at which the buttons should be
        // disabled.
        plan.Call([&](CPageLink&) {
            lockedDuringExchange = !page.GetDlgItem(1087)->IsWindowEnabled() && !page.GetDlgItem(1022)->IsWindowEnabled();
            // Makes the exchange fail, so the checks after the click cover the unlocking on the
            // failure path.
            return false;
        });
    };
    headless::Click(page, 1087);
    EXPECT_TRUE(lockedDuringExchange);
    EXPECT_TRUE(page.GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());
}

TEST_F(PageMechanism, ReadShowsAfterAFailureOnlyWhereThePageSaysSo) {
    sim.SetRegs(40, {1, 9});
    page.describe = [this](CPagePlan& plan) {
        CRegBlock& b = plan.Block(40, 2);
        b.List(40, page.m_code, "code", "类型", kList);
        b.Byte(41, page.m_count, "count", "次数", kEdit);
        // A block without fields, there to be the request that fails after the first block has
        // been read.
        plan.Block(50, 1);
    };
    sim.InjectFault({sim::Fault::kException, 2, 50, 3, 2});  // the second block (after the model check)
    headless::Click(page, 1087);
    // The value of block 40 reached the member before the failure, but the edit still shows its
    // old 0 because the page did not update its controls.
    EXPECT_EQ(page.m_count, 9);
    EXPECT_EQ(Text(page, kEdit), "0");
    page.ShowAfterFailedRead();
    sim.InjectFault({sim::Fault::kException, 2, 50, 3, 2});
    headless::Click(page, 1087);
    EXPECT_EQ(Text(page, kEdit), "9");
}

TEST_F(PageMechanism, MembersReachableByFileKey) {
    page.m_count = 12;
    CRegMemberRef ref = page.FindMember("count");
    // The reference points at the member itself, found by the key given in describe; an unknown
    // key yields one that tests false.
    ASSERT_TRUE(ref.pInt);
    EXPECT_EQ(*ref.pInt, 12);
    EXPECT_EQ(page.FindMember("value").pFloat, &page.m_value);
    EXPECT_FALSE(page.FindMember("nothing"));
}

// ---- what a page's reads left ---------------------------------------------------------------

const CListTable kHalfHours({"0", "30"}, {0, 30}, 1);  // other minutes read as half past

// Registers 40..42: a list of codes 5, 7, 9, a list of minutes that folds, a count kept to 1..10.
void DescribeOdd(PlanPage& p, CPagePlan& plan) {
    // Static because the plan gets its address and still needs the table when it runs, after this
    // function has returned.
    static const CListTable kCodes({"甲", "乙", "丙"}, {5, 7, 9});
    CRegBlock& b = plan.Block(40, 3);
    b.List(40, p.m_code, "code", "类型", 0, &kCodes);
    b.List(41, p.m_minute, "minute", "分", 0, &kHalfHours);
    b.Byte(42, p.m_count, "count", "次数", 0).Range(1, 10);
}

TEST_F(PageSimTest, APageThatNeverReadSendsNoneOfTheCodesAnEarlierPageAtItsAddressRead) {
    UseModel(TypeId::RB00);
    // Both pages are built in this one buffer, so their members have equal addresses. Codes
    // remembered by address and not dropped with the first page would turn up in the second.
    alignas(PlanPage) unsigned char storage[sizeof(PlanPage)];
    for (const bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "its own link" : "RunPlan");
        sim.SetRegs(40, {8, 15, 0});  // an unknown code, a minute the list folds, a count below its range
        PlanPage* a = new (storage) PlanPage;
        // Captures the pointer by value, so the plan function keeps working on its own page.
        a->describe = [a](CPagePlan& plan) { DescribeOdd(*a, plan); };
        ASSERT_TRUE(a->Read(&main));
        // Code 8 has no entry and gives -1, while minute 15 folds to entry 1. Both lose the value
        // read, so the write that follows can return 8 and 15 only from what the read kept.
        ASSERT_EQ(a->m_code, -1);
        ASSERT_EQ(a->m_minute, 1);
        ASSERT_TRUE(a->Write(&main, direct)) << "the page that read sends it back";
        EXPECT_EQ(sim.GetRegs(40, 3), (std::vector<uint16_t>{8, 15, 0}));
        // Ends the page without freeing the buffer, which placement new did not allocate.
        a->~PlanPage();

        PlanPage* b = new (storage) PlanPage;  // the same members, never read
        ASSERT_EQ(static_cast<void*>(b), static_cast<void*>(a));
        b->describe = [b](CPagePlan& plan) { DescribeOdd(*b, plan); };
        // The same entry the first page held. A leftover code would send 15 here, where the
        // entry's own code is 30.
        b->m_minute = 1;
        headless::ClearMessageBoxes();
        EXPECT_FALSE(b->Write(&main, direct));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择类型"}));
        // Clears the first obstacle; the count, still 0, is now refused. The first page could send
        // 0 because it had read it.
        b->m_code = 2;
        headless::ClearMessageBoxes();
        EXPECT_FALSE(b->Write(&main, direct));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"次数超出范围(1～10)"}));
        b->m_count = 3;
        ASSERT_TRUE(b->Write(&main, direct));
        // Entry 2 has code 9, entry 1 has code 30, and the count goes out as it is.
        EXPECT_EQ(sim.GetRegs(40, 3), (std::vector<uint16_t>{9, 30, 3})) << "its own members";
        b->~PlanPage();
    }
}

// A file load that leaves a list as the read left it (nothing chosen beside a code no entry
// holds) keeps the code; one that changes it, even back to nothing chosen later, does not.
TEST_F(PageMechanism, AListAFileLoadLeavesAsReadKeepsItsCodeAndOneItChangesAsksForAnEntry) {
    page.describe = [this](CPagePlan& plan) {
        static const CListTable kCodes({"甲", "乙", "丙"}, {5, 7, 9});
        CRegBlock& b = plan.Block(40, 2);
        b.List(40, page.m_code, "code", "类型", kList, &kCodes);
        b.Byte(41, page.m_count, "count", "次数", kEdit);
    };
    sim.SetRegs(40, {8, 3});
    ASSERT_TRUE(headless::Click(page, 1087));
    ASSERT_EQ(page.m_code, -1) << "code 8 is no entry";
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(sim.GetReg(40), 8) << "nothing chosen since the read: as read";

    auto load = [this](std::vector<int> values) {
        CCfgReader r("");
        // Stages the values one after the other for the same member, as a file with repeated
        // entries would, and Commit applies them before the controls are refreshed.
        for (int v : values) r.StageInt(&page.m_code, v, &page);
        r.Commit();
        page.UpdateData(FALSE);
        // Cleared so that the register shows what the coming write sends, not what the previous
        // one left.
        sim.SetReg(40, 0);
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Click(page, 1022));
    };
    load({-1});
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(40), 8);
    // The list ends at -1 as before, but passed through 1 on the way. That change drops the kept
    // code 8, so the write asks for an entry and sends nothing beyond the model check.
    load({1, -1});
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择类型"}));
    EXPECT_EQ(Pdus(), (std::vector<std::vector<uint8_t>>{ModelCheckPdu()}));
}

TEST_F(PageMechanism, PickingTheEntryShownSendsItsCode) {
    page.describe = [this](CPagePlan& plan) {
        CRegBlock& b = plan.Block(40, 1);
        b.List(40, page.m_minute, "minute", "分", kList, &kHalfHours);
    };
    sim.SetReg(40, 15);
    ASSERT_TRUE(headless::Click(page, 1087));
    ASSERT_EQ(Selection(page, kList), 1) << "minute 15 shows as 30";
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(sim.GetReg(40), 15) << "taken without a pick: as read";
    // m_minute is 1 before and after this pick, so comparing values cannot reveal it; the pick
    // itself has to discard the kept 15.
    ASSERT_TRUE(headless::Pick(page, kList, 1));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(sim.GetReg(40), 30) << "the entry picked, though it was the one shown";
}

}  // namespace
