// The XT00 display page against the simulator's group select bank (register
// 107): the screen settings once per page of five groups, the groups behind
// the select register, channel codes both ways, group pages switched, and
// writes refused before anything goes out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/types/typeid.h"
#include "pages/recorder/jlyxb00ndisdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using pagetest::Concat;
using pagetest::Pdu;
using pagetest::Regs;
using pagetest::SelectPdu;
using pagetest::SelectWritePdu;
using pagetest::TextRegs;
using pagetest::WritePdu;
using Page = CJlyXB00NDisDlg;

const Regs kScreen = {2, 1, 0, 4, 1, 3, 6};

// Registers 108 to 126 of group g: enabled, "组g", three channels.
Regs GroupRegs(int g, uint16_t count = 3) {
    CString name = CString::Formatted("组合名%d", g + 1);
    return Concat({{1}, TextRegs(name, 14), {count, static_cast<uint16_t>(1 + g % 32), 101, 300, 0, 0, 0, 0, 0, 0, 0}});
}

class XtDisPage : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::XT00);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::XT00), 107));
        Show(page);
        ClearRequests();
        headless::ClearMessageBoxes();
    }
    bool Visible(int id) {
        CWnd* w = page.GetDlgItem(id);
        return w && w->IsWindowVisible();
    }
    Page page;
};

TEST_F(XtDisPage, ReadsEveryPageOfGroupsAndWritesThemBack) {
    EXPECT_FALSE(Visible(Page::ChanId(0, 0))) << "a group never set shows no channel";
    EXPECT_EQ(page.m_cbChan[4][9].GetCount(), 144);
    sim.SetRegs(100, kScreen);
    for (int g = 0; g < 50; ++g) sim.SetItemRegs(107, g, 108, GroupRegs(g));
    ASSERT_TRUE(headless::Click(page, Page::kReadAllId));
    std::vector<Pdu> expected{ModelCheckPdu(0)};
    for (int p = 0; p < 10; ++p) {
        expected.push_back(ReadPdu(100, 7));
        for (int i = 0; i < 5; ++i) {
            expected.push_back(SelectPdu(107, 5 * p + i));
            expected.push_back(ReadPdu(108, 19));
        }
    }
    EXPECT_EQ(Pdus(), expected);
    EXPECT_EQ(page.m_group[49].GroupName, "组合名50");
    EXPECT_EQ(page.m_group[33].Chan[0], "0002");
    EXPECT_EQ(page.m_group[33].Chan[1], "0101");
    EXPECT_EQ(page.m_group[33].Chan[2], "H100");
    EXPECT_TRUE(page.m_group[33].Chan[3].IsEmpty()) << "0 names no channel";
    EXPECT_EQ(Text(page, Page::kPiconPowerId), "掉电之前");
    EXPECT_EQ(Text(page, Page::ChanId(0, 1)), "0101");
    EXPECT_TRUE(Visible(Page::ChanId(0, 2)));
    EXPECT_FALSE(Visible(Page::ChanId(0, 3)));

    sim.SetRegs(100, Regs(7, 0));
    for (int g = 0; g < 50; ++g) sim.SetItemRegs(107, g, 108, Regs(19, 0));
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, Page::kWriteAllId));
    ASSERT_EQ(Pdus().size(), 1u + 10 * 6);
    EXPECT_EQ(Pdus()[1], WritePdu(100, kScreen));
    // Slots past the count hold no code: the 0 read goes back as read.
    EXPECT_EQ(Pdus()[2 + 6 + 2], SelectWritePdu(107, 7, GroupRegs(7)));
    EXPECT_EQ(sim.GetRegs(100, 7), kScreen);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

TEST_F(XtDisPage, GroupPagesSwitchAndCarryTheirEdits) {
    sim.SetRegs(100, kScreen);
    for (int g = 0; g < 50; ++g) sim.SetItemRegs(107, g, 108, GroupRegs(g));
    ASSERT_TRUE(headless::Click(page, Page::PageButtonId(9)));
    EXPECT_EQ(Text(page, Page::FrameId(4)), "组合50");
    ASSERT_TRUE(headless::Click(page, Page::kReadGroupId));
    std::vector<Pdu> expected{ModelCheckPdu(0), ReadPdu(100, 7)};
    for (int i = 0; i < 5; ++i) {
        expected.push_back(SelectPdu(107, 45 + i));
        expected.push_back(ReadPdu(108, 19));
    }
    EXPECT_EQ(Pdus(), expected);
    EXPECT_EQ(Text(page, Page::NameId(4)), "组合名50");
    EXPECT_TRUE(page.m_group[0].GroupName.IsEmpty());

    // A typed code and a larger count reach the store when the page changes.
    ASSERT_TRUE(headless::Type(page, Page::ChanId(1, 0), "0112"));
    ASSERT_TRUE(headless::Pick(page, Page::CountId(1), 4));
    page.OnCountChanged(Page::CountId(1));
    EXPECT_TRUE(Visible(Page::ChanId(1, 4)));
    ASSERT_TRUE(headless::Type(page, Page::ChanId(1, 3), "0005"));
    ASSERT_TRUE(headless::Type(page, Page::ChanId(1, 4), "H050"));
    ASSERT_TRUE(headless::Click(page, Page::PageButtonId(0)));
    EXPECT_EQ(page.m_group[46].Chan[0], "0112");
    EXPECT_EQ(page.m_group[46].ChanCount, 5);
    EXPECT_EQ(Text(page, Page::FrameId(0)), "组合1");
    ASSERT_TRUE(headless::Click(page, Page::PageButtonId(9)));
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
    ASSERT_EQ(Pdus().size(), 1u + 6) << (Boxes().empty() ? CString() : Boxes()[0]);
    const Regs stored = sim.GetItemRegs(107, 46, 108, 19);
    EXPECT_EQ(stored[8], 5);
    EXPECT_EQ(stored[9], 112);
    EXPECT_EQ(stored[13], 250);
}

TEST_F(XtDisPage, WhatCannotGoOutStopsTheWriteBeforeAnyRequest) {
    // Never read: nothing chosen.
    ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择纵轴栅格"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));

    sim.SetRegs(100, kScreen);
    for (int g = 0; g < 50; ++g) sim.SetItemRegs(107, g, 108, GroupRegs(g));
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {Page::ChanId(2, 1), "abc", "请选择组合3通道2"},
        {Page::ChanId(0, 2), "0033", "请选择组合1通道3"},
        {Page::ChanId(4, 0), "", "请选择组合5通道1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        ASSERT_TRUE(headless::Click(page, Page::kReadAllId));
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page, k.id, k.text));
        ASSERT_TRUE(headless::Click(page, Page::kWriteAllId));
        EXPECT_EQ(Boxes(), (std::vector<CString>{k.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    }

    // A group the instrument reports unused (count 0) does not stop the write: it goes back as read.
    ASSERT_TRUE(headless::Click(page, Page::kReadAllId));
    sim.SetItemRegs(107, 3, 108, GroupRegs(3, 0));
    ASSERT_TRUE(headless::Click(page, Page::kReadAllId));
    sim.SetItemRegs(107, 3, 108, GroupRegs(3));
    ClearRequests();
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetItemRegs(107, 3, 108, 19)[8], 0);

    // A read failing part-way keeps what arrived and redraws the page.
    sim.SetItemRegs(107, 3, 108, GroupRegs(3));
    sim::Fault fault{sim::Fault::kException, 2};
    fault.function = 16;
    fault.skip = 5 + 2;  // the first page's selects, then two more
    sim.InjectFault(fault);
    for (int g = 0; g < 50; ++g) sim.SetItemRegs(107, g, 108, GroupRegs(g, 2));
    ClearRequests();
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(page, Page::kReadAllId));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(page.m_group[6].ChanCount, 2);
    EXPECT_EQ(page.m_group[7].ChanCount, 3);
    EXPECT_EQ(Text(page, Page::CountId(0)), "2通道");
}

}  // namespace

namespace {

// Screen codes, a group's enable code that no list entry shows and slot numbers that name no
// channel survive a switch of group pages and go back unchanged.
TEST_F(XtDisPage, CodesNoListShowsAreWrittenBackUnchanged) {
    const Regs odd = {9, 1, 0, 4, 1, 3, 6};  // a grid of 9 the list lacks
    sim.SetRegs(100, odd);
    Regs g0 = GroupRegs(0);
    g0[0] = 2;
    sim.SetItemRegs(107, 0, 108, g0);
    for (int g = 1; g < 5; ++g) sim.SetItemRegs(107, g, 108, GroupRegs(g));
    ASSERT_TRUE(headless::Click(page, Page::kReadGroupId));
    EXPECT_EQ(Text(page, Page::kCurveGridId), "");
    ASSERT_TRUE(headless::Click(page, Page::PageButtonId(1)));
    ASSERT_TRUE(headless::Click(page, Page::PageButtonId(0)));
    EXPECT_EQ(page.m_group[0].Enable, 2);
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
    ASSERT_GE(Pdus().size(), 3u) << (Boxes().empty() ? CString() : Boxes()[0]).str();
    EXPECT_EQ(Pdus()[1], WritePdu(100, odd));
    EXPECT_EQ(Pdus()[2], SelectWritePdu(107, 0, g0)) << "slot numbers that name no channel too";

    // A code typed over such a slot goes out; one cleared to nothing goes out as channel 1
    // past the count and is refused within it.
    ASSERT_TRUE(headless::Type(page, Page::ChanId(0, 0), ""));
    ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
    EXPECT_EQ(Boxes().back(), CString("请选择组合1通道1"));
    page.m_group[0].Chan[0] = "0002";
    page.m_group[0].Chan[5] = "0009";
    page.m_group[0].Chan[6] = "";
    page.ShowGroupPage(0);
    page.UpdateData(FALSE);
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
    ASSERT_GE(Pdus().size(), 3u);
    Regs edited = g0;  // slot j in register 117 + j
    edited[9] = 2;
    edited[14] = 9;
    ASSERT_EQ(edited[15], 0) << "slot 7: its text the read left, back as read";
    EXPECT_EQ(Pdus()[2], SelectWritePdu(107, 0, edited));
}

}  // namespace

namespace {

// A group's name takes what its field carries: typed past it, the first whole characters that
// fit, which are what goes out and what the store keeps; read filling the field (a half
// character at its end included), shown whole and written back as read.
TEST_F(XtDisPage, GroupNameStopsAtItsFieldsWidth) {
    struct Case {
        const char* typed;
        const char* kept;
        const char* read;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabc", "ABCDEFGHIJKLMN", "ABCDEFG温度一\xB0"},
        {"A温度温度温度温度", "A温度温度温度", "温度温度温度温"},
    };
    sim.SetRegs(100, kScreen);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        for (int g = 0; g < 5; ++g) sim.SetItemRegs(107, g, 108, GroupRegs(g));
        ASSERT_TRUE(headless::Click(page, Page::kReadGroupId));
        ASSERT_TRUE(headless::Type(page, Page::NameId(3), k.typed));
        EXPECT_EQ(Text(page, Page::NameId(3)), k.kept);
        ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        headless::ClearMessageBoxes();
        EXPECT_EQ(sim.GetItemRegs(107, 3, 109, 7), TextRegs(k.kept, 14));
        ASSERT_TRUE(headless::Click(page, Page::PageButtonId(1)));
        ASSERT_TRUE(headless::Click(page, Page::PageButtonId(0)));
        EXPECT_EQ(page.m_group[3].GroupName, k.kept);
        EXPECT_EQ(Text(page, Page::NameId(3)), k.kept);

        Regs full = GroupRegs(3);
        const Regs name = TextRegs(k.read, 14);
        std::copy(name.begin(), name.end(), full.begin() + 1);
        sim.SetItemRegs(107, 3, 108, full);
        ASSERT_TRUE(headless::Click(page, Page::kReadGroupId));
        EXPECT_EQ(Text(page, Page::NameId(3)), k.read);
        sim.SetItemRegs(107, 3, 108, Regs(19, 0));
        ASSERT_TRUE(headless::Click(page, Page::kWriteGroupId));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        headless::ClearMessageBoxes();
        EXPECT_EQ(sim.GetItemRegs(107, 3, 108, 19), full);
    }
}

}  // namespace
