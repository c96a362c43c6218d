// Records bound to their controls only while shown: a page of three records, each a limit kept
// in tenths and shown in units, a float and a coded list, one record on the screen at a time.
#include "pages/common/shownrecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/types/typerow.h"
#include "pages/common/listtable.h"
#include "pages/common/regpage.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"

namespace {

constexpr UINT kTemplate = 9905;
constexpr int kLimitId = 301, kGainId = 302, kModeId = 303, kHeadingId = 304;
constexpr int kRecords = 3;

// Codes 0 and 2 both read as "自动": a read 2 goes back as 2 while the member is unchanged.
const CListTable kModes({"手动", "自动"}, {1, 0, 0}, 0);

class RecordsPage : public CRegPage {
public:
    struct Rec {
        int limit = 0;  // tenths
        float gain = 0.0f;
        int mode = -1;
    };

    RecordsPage() : CRegPage(kTemplate) {
        UseTestTemplate(kTemplate, 200, 100,
                        {EditBox(kLimitId).At(4, 4, 40, 12),
                         EditBox(kGainId).At(4, 20, 40, 12),
                         DropList(kModeId, {"手动", "自动"}).At(4, 36, 40, 60),
                         Label("", kHeadingId).At(60, 4, 40, 10)});
        m_bCheckModel = false;
    }
    void DescribeExchange(CPagePlan& plan) override {
        plan.Loop(kRecords, [this](CPagePlan& item, int n) {
            Rec& r = rec[n];
            CRegBlock& b = item.Block(10 * n, 4);
            b.Word(10 * n, r.limit, nullptr, "上限", shown.Ctrl(kLimitId, n)).InUnits(1, shown);
            b.Float(10 * n + 1, r.gain, nullptr, "增益", shown.Ctrl(kGainId, n));
            b.List(10 * n + 3, r.mode, nullptr, "方式", shown.Ctrl(kModeId, n), &kModes);
        });
    }
    void DoDataExchange(CDataExchange* pDX) override {
        shown.ShowHeading(pDX);
        CRegPage::DoDataExchange(pDX);
    }
    // Shows record n; false, staying, when the controls do not convert.
    bool Switch(int n) {
        if (!UpdateData(TRUE)) return false;
        current = n;
        shown.Reshow();
        UpdateData(FALSE);
        return true;
    }
    void Read() {
        CPagePlan plan(CPagePlan::kRead);
        DescribeExchange(plan);
        RunPlan(plan);
        shown.Reshow();
        UpdateData(FALSE);
    }

    bool Write() {
        if (!UpdateData(TRUE)) return false;
        CPagePlan plan(CPagePlan::kWrite);
        DescribeExchange(plan);
        return RunPlan(plan);
    }

    Rec rec[kRecords];
    int current = 0;
    CShownRecord shown{current};
};

class ShownRecord : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::KM00);
        for (int n = 0; n < kRecords; ++n) {
            sim.SetReg(10 * n, 10 * (n + 1) + 5);  // 1.5, 2.5, 3.5
            sim.SetReg(10 * n + 3, 2);             // "自动", read as 2
        }
        Show(page);
        headless::ClearMessageBoxes();
    }
    void Type(int id, const char* text) { page.SetDlgItemText(id, text); }
    RecordsPage page;
};

TEST_F(ShownRecord, OnlyTheRecordShownIsBoundAndSwitchingKeepsEveryRecordsValues) {
    page.Read();
    EXPECT_EQ(Text(page, kLimitId), "1.5");
    Type(kLimitId, "4.2");
    Type(kGainId, "0.25");
    ASSERT_TRUE(page.Switch(2));
    EXPECT_EQ(page.rec[0].limit, 42);
    EXPECT_EQ(page.rec[0].gain, 0.25f);
    EXPECT_EQ(page.rec[2].limit, 35);  // untouched by the controls that showed record 0
    EXPECT_EQ(Text(page, kLimitId), "3.5");
    Type(kLimitId, "7");
    ASSERT_TRUE(page.Switch(0));
    EXPECT_EQ(page.rec[2].limit, 70);
    EXPECT_EQ(Text(page, kLimitId), "4.2");
    EXPECT_EQ(Text(page, kGainId), "0.25");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ShownRecord, AUnitValueShowsAsTypedUntilTheRecordIsShownAfresh) {
    struct Case {
        const char* typed;
        int tenths;
        const char* again;     // shown after a take that stays on the record
        const char* afresh;    // shown after a switch away and back
    };
    const Case cases[] = {{"1.26", 13, "1.26", "1.3"}, {"-0.04", 0, "-0.04", "0"}, {"0.05", 1, "0.05", "0.1"},
                          {"6553.5", 65535, "6553.5", "6553.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(kLimitId, c.typed);
        ASSERT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(page.rec[0].limit, c.tenths);
        page.UpdateData(FALSE);  // leaving the page and coming back
        EXPECT_EQ(Text(page, kLimitId), c.again);
        ASSERT_TRUE(page.Switch(1));
        ASSERT_TRUE(page.Switch(0));
        EXPECT_EQ(Text(page, kLimitId), c.afresh);
    }
}

TEST_F(ShownRecord, AFailedConversionStaysOnTheRecordShownAndLeavesTheOthersAlone) {
    page.Read();
    Type(kLimitId, "5");
    Type(kGainId, "abc");
    EXPECT_FALSE(page.Switch(1));
    EXPECT_EQ(Boxes(), std::vector<CString>{"请输入一个数字。"});
    EXPECT_EQ(page.current, 0);
    EXPECT_EQ(Text(page, kGainId), "abc");
    EXPECT_EQ(page.rec[1].limit, 25);
    EXPECT_EQ(page.rec[1].gain, 0.0f);
    Type(kGainId, "2");
    ASSERT_TRUE(page.Switch(1));
    EXPECT_EQ(page.rec[0].limit, 50);
    EXPECT_EQ(page.rec[0].gain, 2.0f);
}

TEST_F(ShownRecord, AValueReadAndLeftUnchangedGoesBackAsReadWhereverItWasShown) {
    page.Read();
    ASSERT_TRUE(page.Switch(1));                    // record 0 taken as read
    ASSERT_TRUE(headless::Pick(page, kModeId, 0));  // record 1: "手动"
    ASSERT_TRUE(page.Switch(2));
    ASSERT_TRUE(page.Write());  // record 2 taken as read
    EXPECT_EQ(sim.GetReg(3), 2);
    EXPECT_EQ(sim.GetReg(13), 1);
    EXPECT_EQ(sim.GetReg(23), 2);
    EXPECT_EQ(sim.GetReg(10), 25);
}

// The heading names the record shown, whichever way the page comes to show it; a switch the
// controls refuse leaves it, and the operator cannot change it.
TEST_F(ShownRecord, TheHeadingNamesTheRecordShown) {
    EXPECT_EQ(page.shown.HeadingText(), "");  // none declared: the control keeps its text
    page.shown.Heading(kHeadingId, "记录%d");
    struct Step {
        int to;
        const char* gain;  // typed before the switch
        bool switched;
        const char* heading;
    };
    const Step steps[] = {{2, "1", true, "记录3"}, {1, "x", false, "记录3"}, {1, "2", true, "记录2"},
                          {0, "3", true, "记录1"}, {0, "4", true, "记录1"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.to);
        Type(kGainId, s.gain);
        Type(kHeadingId, "typed over");
        EXPECT_EQ(page.Switch(s.to), s.switched);
        if (!s.switched) page.UpdateData(FALSE);  // the page shown again after the refusal
        EXPECT_EQ(Text(page, kHeadingId), s.heading);
        EXPECT_EQ(page.shown.HeadingText(), s.heading);
    }
    page.current = 1;  // set apart from a switch, as a file load does
    page.Read();
    EXPECT_EQ(Text(page, kHeadingId), "记录2");
}

}  // namespace

// A page's own rounding decides both the member and whether what was typed still shows.
TEST(ShownRecordRounding, ThePagesRoundingGivesTheMemberAndKeepsTheTypedNumberShownWhileItHolds) {
    int current = 0;
    CShownRecord shown(current);
    const CShownRecord::Rounding inDoubles = [](float typed) {
        return static_cast<int>(std::round(static_cast<double>(typed) * 10.0));
    };
    int tenths = 0;
    shown.Take(tenths, 0.35f, inDoubles);
    EXPECT_EQ(tenths, 3);  // the product in floats would reach 3.5 and give 4
    EXPECT_EQ(shown.Shown(tenths, 10.0f, inDoubles), 0.35f);
    tenths = 4;  // changed apart from the control
    EXPECT_EQ(shown.Shown(tenths, 10.0f, inDoubles), 0.4f);
    shown.Take(tenths, 0.35f, inDoubles);
    shown.Reshow();
    EXPECT_EQ(shown.Shown(tenths, 10.0f, inDoubles), 0.3f);
}
