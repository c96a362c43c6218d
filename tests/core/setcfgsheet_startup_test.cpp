// What the configuration sheet's window start-up gives its pages: tab
// captions of the multi-channel input pages, channel, flow, loop and relay
// counts, row labels and loop headings.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "tests/support/typearg.h"

namespace {

using Texts = std::vector<CString>;

// Tests read the sheet's page members directly, so each one needs a sheet that has been through
// Create, not just constructed. Open supplies it, and Tabs and TabsFrom read the resulting tab
// strip back as text.
class SheetStartupTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Install(); }
    // The sheet goes first, while the platform that SetUp installed is still the one its windows
    // were created on. Only then is the platform installed again for whatever runs next.
    void TearDown() override {
        m_sheet.reset();
        headless::Install();
    }

    // Model and version must be in m_main before the constructor runs, because the constructor
    // already picks the pages from them; Create then fills in counts, labels and tab texts. A
    // second call in one test builds the new sheet before the old one is destroyed, and a
    // reference from the earlier call is dead afterwards.
    CSetCfgSheet& Open(TypeArg model, const char* version = "") {
        m_main.m_nModelIndex = model;
        m_main.m_strVersion = version;
        m_sheet = std::make_unique<CSetCfgSheet>("参数设置", &m_main, 0);
        // EXPECT and not ASSERT, since a fatal gtest assertion returns without a value and so
        // cannot stand in a function that returns a reference.
        EXPECT_TRUE(m_sheet->Create());
        return *m_sheet;
    }

    // Without a tab control the result is empty, so the caller's comparison fails with a readable
    // message instead of crashing on a null pointer.
    Texts Tabs() {
        Texts t;
        CTabCtrl* tab = m_sheet->GetTabControl();
        if (!tab) return t;
        for (int i = 0; i < tab->GetItemCount(); ++i) t.push_back(tab->GetItemText(i));
        return t;
    }

    // Stops at the end of the strip: asking for 10 tabs from 5 on a strip of 9 gives the four tabs
    // 5 to 8. A page set that is too short thus shows up as unequal lists, not as a read past the
    // end.
    Texts TabsFrom(int first, int count) {
        Texts all = Tabs();
        Texts part;
        for (int i = first; i < first + count && i < static_cast<int>(all.size()); ++i)
            part.push_back(all[static_cast<size_t>(i)]);
        return part;
    }

    // Declared before m_sheet, so it is destroyed after it; the sheet is constructed with this
    // object's address.
    CMainDlg m_main;
    std::unique_ptr<CSetCfgSheet> m_sheet;
};

// chanCounts and captions run in parallel, one entry per input page, and the length of chanCounts
// is the number of pages the test looks at.
struct V16Row {
    TypeId model;
    // One value for the whole type: each of its input pages must carry the same relay count.
    int doCount;
    std::vector<int> chanCounts;  // per input page, in order
    Texts captions;               // of the input pages' tabs
};

// A caption follows from the page's place and its count: page k starts at channel 6k+1. For XD00C
// the sixth page has k = 5 and count 2, which gives 通道31-32 and 32 channels in all.
const V16Row kV16Rows[] = {
    {TypeId::XD00, 18, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
     {"通道1-6", "通道7-12", "通道13-18", "通道19-24", "通道25-30", "通道31-36", "通道37-42", "通道43-48",
      "通道49-54", "通道55-60"}},
    {TypeId::XP00, 18, {6, 6, 6, 6}, {"通道1-6", "通道7-12", "通道13-18", "通道19-24"}},
    {TypeId::XR00F, 18, {6, 6, 6, 6}, {"通道1-6", "通道7-12", "通道13-18", "通道19-24"}},
    {TypeId::XF00, 18, {6, 6, 6, 6}, {"通道1-6", "通道7-12", "通道13-18", "通道19-24"}},
    {TypeId::XD00C, 12, {6, 6, 6, 6, 6, 2}, {"通道1-6", "通道7-12", "通道13-18", "通道19-24", "通道25-30", "通道31-32"}},
    {TypeId::XP00C, 12, {6, 6, 6, 6}, {"通道1-6", "通道7-12", "通道13-18", "通道19-24"}},
    {TypeId::XF00C, 12, {6, 6, 6, 6}, {"通道1-6", "通道7-12", "通道13-18", "通道19-24"}},
    {TypeId::NZ10, 12, {6, 6}, {"通道1-6", "通道7-12"}},
    {TypeId::VB10, 2, {4}, {"通道1-4"}},
    {TypeId::VB60, 3, {3}, {"通道1-3"}},
    {TypeId::VB30, 1, {2}, {"通道1-2"}},
    {TypeId::VE10, 4, {6, 2}, {"通道1-6", "通道7-8"}},
    {TypeId::VE60, 3, {6}, {"通道1-6"}},
    {TypeId::VE30, 2, {4}, {"通道1-4"}},
    {TypeId::VH10, 4, {6, 4}, {"通道1-6", "通道7-10"}},
    {TypeId::VH60, 5, {6, 2}, {"通道1-6", "通道7-8"}},
    {TypeId::VH30, 2, {4}, {"通道1-4"}},
    {TypeId::GA00T, 4, {6, 2}, {"通道1-6", "通道7-8"}},
};

TEST_F(SheetStartupTest, RecorderInputPagesGetChannelsRelaysAndTabCaptions) {
    for (const V16Row& row : kV16Rows) {
        SCOPED_TRACE(testing::Message() << "model " << IndexOf(row.model));
        CSetCfgSheet& sheet = Open(row.model);
        int pages = static_cast<int>(row.chanCounts.size());
        // Input pages start at tab 5, behind the system page and the four pages from Recorder in
        // the page set test.
        EXPECT_EQ(TabsFrom(5, pages), row.captions);
        for (int k = 0; k < pages; ++k) {
            const CJlyV16AiDlg& page = sheet.m_jlyV16AiDlg[k];
            // Pointer identity is settled first, so the values below are known to belong to the
            // page shown under that tab.
            ASSERT_EQ(sheet.GetPage(5 + k), &page);
            // The first channel counts from 0 while the labels count from 1: page 5 has first
            // channel 30 and labels 通道31 to 通道36.
            EXPECT_EQ(page.m_nFirstChan, 6 * k);
            EXPECT_EQ(page.m_nChanCount, row.chanCounts[static_cast<size_t>(k)]);
            EXPECT_EQ(page.m_nDoCount, row.doCount);
            // All six rows are labelled, also those not in use.
            for (int j = 0; j < 6; ++j) EXPECT_EQ(page.m_strChanLabel[j], CString::Formatted("通道%d", 6 * k + j + 1));
            // Only the tab text changes, not the page's own caption.
            EXPECT_EQ(page.GetCaption(), "输入组态");
        }
        // Pages beyond the set keep their defaults.
        if (pages < 10) {
            // XD00 uses ten pages, index 0 to 9, so the guard keeps its row from asking for
            // element 10.
            EXPECT_EQ(sheet.m_jlyV16AiDlg[pages].m_nChanCount, 6);
            // The default label is padded with a zero, 通道01, while start-up writes 通道1 without
            // padding. That difference shows the page was left alone.
            EXPECT_EQ(sheet.m_jlyV16AiDlg[pages].m_strChanLabel[0], "通道01");
        }
    }
}

struct FlowRow {
    TypeId model;
    int channels, flows, relays;
};

// One flow count has to reach several pages, so each is read separately; the relay count matters
// on the alarm page. It need not equal the count of the input pages: VE60 has 3 in kV16Rows and 5
// here.
TEST_F(SheetStartupTest, FlowPagesGetChannelFlowAndRelayCounts) {
    const FlowRow rows[] = {
        {TypeId::XP00, 24, 8, 18}, {TypeId::XP00C, 24, 8, 12}, {TypeId::VB60, 3, 1, 3}, {TypeId::VE60, 6, 2, 5},
        {TypeId::VH60, 8, 2, 5},
    };
    for (const FlowRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "model " << IndexOf(row.model));
        CSetCfgSheet& sheet = Open(row.model);
        EXPECT_EQ(sheet.m_LLV16CompDlg.m_nChannelCount, row.channels);
        EXPECT_EQ(sheet.m_LLV16CompDlg.m_nFlowCount, row.flows);
        EXPECT_EQ(sheet.m_LLV16MeterDlg.m_nFlowCount, row.flows);
        EXPECT_EQ(sheet.m_LLV16FluidDlg.m_nFlowCount, row.flows);
        EXPECT_EQ(sheet.m_LLV16COALGAS.m_nFlowCount, row.flows);
        EXPECT_EQ(sheet.m_LLV16AlmDlg.m_nFlowCount, row.flows);
        EXPECT_EQ(sheet.m_LLV16AlmDlg.m_nDoCount, row.relays);
        // The flow pages keep their own tab captions.
        EXPECT_EQ(TabsFrom(sheet.GetPageIndex(&sheet.m_LLV16CompDlg), 6),
                  (Texts{"流量组态", "装置参数", "流体介质", "人工煤气", "流量报警", "报表组态"}));
    }
}

TEST_F(SheetStartupTest, FlowPagesOfOtherTypesKeepTheirDefaults) {
    // The flow pages are members of every sheet, so they can be read here although XD00 never adds
    // them as tabs.
    CSetCfgSheet& sheet = Open(TypeId::XD00, "V2.40");
    EXPECT_EQ(sheet.m_LLV16CompDlg.m_nChannelCount, 1);
    EXPECT_EQ(sheet.m_LLV16CompDlg.m_nFlowCount, 1);
    EXPECT_EQ(sheet.m_LLV16AlmDlg.m_nDoCount, 1);
}

struct LoopRow {
    TypeId model;
    bool v16;  // the eight-loop pages; else the ultra-thin two-loop pages
    int channels, loops, relays;
};

// Each type uses one of two page families. Besides its own counts, the loop count of the other
// family must still be 0, which shows that only the matching pages were set.
TEST_F(SheetStartupTest, LoopPagesGetChannelLoopAndRelayCounts) {
    const LoopRow rows[] = {
        {TypeId::XF00, true, 24, 8, 18}, {TypeId::XF00C, true, 24, 8, 12}, {TypeId::VB30, false, 2, 1, 1},
        {TypeId::VE30, false, 4, 2, 2}, {TypeId::VH30, false, 4, 2, 2},
    };
    for (const LoopRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "model " << IndexOf(row.model));
        CSetCfgSheet& sheet = Open(row.model);
        if (row.v16) {
            EXPECT_EQ(sheet.m_pidV16CtrlDlg.m_nChannelCount, row.channels);
            EXPECT_EQ(sheet.m_pidV16CtrlDlg.m_nLoopCount, row.loops);
            EXPECT_EQ(sheet.m_pidV16SVsCfg.m_nLoopCount, row.loops);
            EXPECT_EQ(sheet.m_VH30CtrlDlg.m_nLoopCount, 0);
        } else {
            EXPECT_EQ(sheet.m_VH30CtrlDlg.m_nChannelCount, row.channels);
            EXPECT_EQ(sheet.m_VH30CtrlDlg.m_nLoopCount, row.loops);
            EXPECT_EQ(sheet.m_VH30SVsDlg.m_nLoopCount, row.loops);
            EXPECT_EQ(sheet.m_pidV16CtrlDlg.m_nLoopCount, 0);
        }
        // Both families share this alarm page, so it is checked outside the branch.
        EXPECT_EQ(sheet.m_pidV16AlmDlg.m_nLoopCount, row.loops);
        EXPECT_EQ(sheet.m_pidV16AlmDlg.m_nDoCount, row.relays);
    }
}

TEST_F(SheetStartupTest, FourLoopControllersNumberTheirLoopPages) {
    const char* titles[] = {"第一控制回路", "第二控制回路", "第三控制回路", "第四控制回路"};
    // The loop's number goes into the heading on the page, not into the tab, so four equal
    // captions in a row are expected.
    const Texts loopTabs = {"控制参数", "控制参数", "控制参数", "控制参数", "设定参数", "设定参数", "设定参数", "设定参数"};
    {
        CSetCfgSheet& sheet = Open(TypeId::GC00);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(sheet.m_lcdMPPidCtrlDlg[k].m_nLoop, k);
            EXPECT_EQ(sheet.m_lcdMPPidCtrlDlg[k].m_strLoopName, titles[k]);
            EXPECT_EQ(sheet.m_lcdMPPidSvDlg[k].m_nLoop, k);
            EXPECT_EQ(sheet.m_lcdMPPidSvDlg[k].m_strLoopName, titles[k]);
            // The other controller's pages stay untouched.
            EXPECT_EQ(sheet.m_lcdMPidCtrlDlg[k].m_nLoop, 0);
            EXPECT_EQ(sheet.m_lcdMPidCtrlDlg[k].m_strLoopName, "");
        }
        EXPECT_EQ(TabsFrom(4, 8), loopTabs);
    }
    {
        // The block above has ended, so its reference is out of scope when this Open destroys the
        // GC00 sheet.
        CSetCfgSheet& sheet = Open(TypeId::GF00);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(sheet.m_lcdMPidCtrlDlg[k].m_nLoop, k);
            EXPECT_EQ(sheet.m_lcdMPidCtrlDlg[k].m_strLoopName, titles[k]);
            EXPECT_EQ(sheet.m_lcdMPidSvDlg[k].m_nLoop, k);
            EXPECT_EQ(sheet.m_lcdMPidSvDlg[k].m_strLoopName, titles[k]);
            EXPECT_EQ(sheet.m_lcdMPPidSvDlg[k].m_strLoopName, "");
        }
        EXPECT_EQ(TabsFrom(4, 8), loopTabs);
    }
}

TEST_F(SheetStartupTest, LargeRecorderInputPagesCoverNinetyEightChannels) {
    CSetCfgSheet& sheet = Open(TypeId::ZD00);
    Texts expected;
    // Seven channels to a page here, not six: k = 13 gives 92 to 98.
    for (int k = 0; k < 14; ++k) expected.push_back(CString::Formatted("通道%d-%d", 7 * k + 1, 7 * k + 7));
    EXPECT_EQ(TabsFrom(7, 14), expected);
    EXPECT_EQ(expected.back(), "通道92-98");
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(sheet.m_jlyV32AiDlg[k].m_nFirstChan, 7 * k);
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(sheet.m_jlyV32AiDlg[k].m_strChanLabel[j], CString::Formatted("通道%d", 7 * k + j + 1));
    }
    EXPECT_EQ(Tabs().back(), "组态文件");
}

TEST_F(SheetStartupTest, XT00InputPagesShareOneClassButNotTheirKind) {
    CSetCfgSheet& sheet = Open(TypeId::XT00);
    EXPECT_EQ(sheet.m_jlyXB00NAiDlgAnalog.m_nKind, 0);
    EXPECT_EQ(sheet.m_jlyXB00NAiDlgAnalog.m_nChanCount, 32);
    EXPECT_EQ(sheet.m_jlyXB00NAiDlgDigital.m_nKind, 1);
    EXPECT_EQ(sheet.m_jlyXB00NAiDlgDigital.m_nChanCount, 12);
    EXPECT_EQ(sheet.m_jlyXB00NAiDlgCustom.m_nKind, 2);
    EXPECT_EQ(sheet.m_jlyXB00NAiDlgCustom.m_nChanCount, 100);
    EXPECT_EQ(Tabs(), (Texts{"系统组态", "记录组态", "显示组态", "串口组态", "网络组态", "模拟输出", "模拟输入",
                             "数字输入", "自定义输入", "组态文件"}));
    // The tab reads 数字输入 while the page's own caption stays as it was, so the tab text is set
    // apart from the caption.
    EXPECT_EQ(sheet.m_jlyXB00NAiDlgDigital.GetCaption(), "s");
}

TEST_F(SheetStartupTest, OtherTypesKeepTheDialogCaptionsAsTabs) {
    Open(TypeId::RD00);
    EXPECT_EQ(Tabs(), (Texts{"一级菜单", "二级菜单", "组态文件"}));
    Open(TypeId::XD00, "V2.17");
    // Only the first five tabs are compared, as the input tabs after them do get new texts.
    EXPECT_EQ(TabsFrom(0, 5), (Texts{"系统组态", "记录组态", "显示组态1", "显示组态2", "模拟输出"}));
}

TEST_F(SheetStartupTest, OnlyTheFirstPageHasAWindowUntilItsTabIsChosen) {
    CSetCfgSheet& sheet = Open(TypeId::XD00C, "V2.00");
    EXPECT_NE(sheet.m_jlyVH00SysCfg.m_hWnd, nullptr);
    EXPECT_EQ(sheet.m_jlyV16AiDlg[5].m_hWnd, nullptr);
    // Tab 10 is the sixth input page: five pages in front plus index 5.
    ASSERT_TRUE(headless::SelectTab(sheet, 10));
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_jlyV16AiDlg[5]);
    EXPECT_NE(sheet.m_jlyV16AiDlg[5].m_hWnd, nullptr);
    // The count given at start-up, before the page had a window, must survive the window's
    // creation.
    EXPECT_EQ(sheet.m_jlyV16AiDlg[5].m_nChanCount, 2);
}

TEST_F(SheetStartupTest, EmptySetStillOpensAWindowThatCloses) {
    CSetCfgSheet& sheet = Open(TypeId::LJ03);
    EXPECT_NE(sheet.m_hWnd, nullptr);
    EXPECT_EQ(sheet.GetPageCount(), 0);
    EXPECT_TRUE(Tabs().empty());
    m_main.m_nCommType = 0;
    ASSERT_TRUE(headless::Close(sheet));
    // Closing ends the window only; m_sheet still owns the object, so its handle can be read.
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

}  // namespace
