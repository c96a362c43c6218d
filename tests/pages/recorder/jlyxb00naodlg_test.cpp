// The XT00 analog output page against the simulator's output select bank
// (register 80): the request sequence, channel codes both ways, a read that
// keeps a channel text the instrument does not name (its number going back as
// read), failures part-way, and
// channel texts that are no code refused before anything goes out.
#include <gtest/gtest.h>

#include <vector>

#include "core/types/typeid.h"
#include "pages/recorder/jlyxb00naodlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using pagetest::FloatRegs;
using pagetest::Pdu;
using pagetest::Regs;
using pagetest::SelectPdu;
using pagetest::SelectWritePdu;
using Page = CJlyXB00NAoDlg;

Regs Output(uint16_t chan, uint16_t type, float low, float range, float k, float b) {
    Regs r = {chan, type};
    for (float f : {low, range, k, b})
        for (uint16_t w : FloatRegs(f)) r.push_back(w);
    return r;
}

// Output o follows channel "0001".. / "0101".. / "H001".. in turn.
Regs Sample(int o) {
    const uint16_t chan = static_cast<uint16_t>(o % 3 == 0 ? 1 + o : o % 3 == 1 ? 101 + o : 201 + 8 * o);
    return Output(chan, static_cast<uint16_t>(o % 7), -1.0f * o, 20.0f + o, 1.25f, 0.5f);
}

class XtAoPage : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::XT00);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::XT00), 80));
        Show(page);
        ClearRequests();
        headless::ClearMessageBoxes();
    }
    void Store(int o, const Regs& r) { sim.SetItemRegs(Page::kSelReg, o, 81, r); }
    Regs Stored(int o) const { return sim.GetItemRegs(Page::kSelReg, o, 81, 10); }
    Page page;
};

TEST_F(XtAoPage, ReadsAndWritesEachOutputBehindRegister80) {
    // Before any read every channel list shows the first code, and leaving the page takes it.
    EXPECT_EQ(Text(page, Page::ChanId(11)), "0001");
    EXPECT_EQ(page.m_cbChan[0].GetCount(), 144);
    EXPECT_TRUE(page.m_Chan[0].IsEmpty());
    page.UpdateData(TRUE);
    EXPECT_EQ(page.m_Chan[5], "0001");

    for (int o = 0; o < 12; ++o) Store(o, Sample(o));
    ASSERT_TRUE(headless::Click(page, 1087));
    std::vector<Pdu> expected{ModelCheckPdu(0)};
    for (int o = 0; o < 12; ++o) {
        expected.push_back(SelectPdu(80, o));
        expected.push_back(ReadPdu(81, 10));
    }
    EXPECT_EQ(Pdus(), expected);
    EXPECT_EQ(page.m_Chan[0], "0001");
    EXPECT_EQ(page.m_Chan[1], "0102");
    EXPECT_EQ(page.m_Chan[2], "H017");
    EXPECT_EQ(Text(page, Page::ChanId(4)), "0105");
    EXPECT_EQ(Text(page, Page::TypeId(3)), "4～20mA");
    EXPECT_EQ(Text(page, Page::RangeId(11)), "31");

    for (int o = 0; o < 12; ++o) Store(o, Regs(10, 0));
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1022));
    expected = {ModelCheckPdu(0)};
    for (int o = 0; o < 12; ++o) expected.push_back(SelectWritePdu(80, o, Sample(o)));
    EXPECT_EQ(Pdus(), expected);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));

    // A typed code goes out as its number.
    ASSERT_TRUE(headless::Type(page, Page::ChanId(7), "H100"));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Stored(7)[0], 300);
}

// The number goes back as read while the text is what the read left; a code typed replaces it.
TEST_F(XtAoPage, ANumberThatIsNoChannelKeepsTheTextAndGoesBackAsRead) {
    for (int o = 0; o < 12; ++o) Store(o, Sample(o));
    ASSERT_TRUE(headless::Click(page, 1087));
    for (uint16_t n : {0, 33, 100, 113, 301, 0xFFFF}) {
        SCOPED_TRACE(n);
        Store(2, Output(n, 1, 0, 0, 0, 0));
        ASSERT_TRUE(headless::Click(page, 1087));
        EXPECT_EQ(page.m_Chan[2], "H017");
        EXPECT_EQ(page.m_Type[2], 1) << "the rest of the output is read";
        Store(2, Regs(10, 0));
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        EXPECT_EQ(Stored(2), Output(n, 1, 0, 0, 0, 0));
    }
    ASSERT_TRUE(headless::Type(page, Page::ChanId(2), "0007"));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Stored(2)[0], 7);
    ASSERT_TRUE(headless::Type(page, Page::ChanId(2), "H017"));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Stored(2)[0], 217) << "the kept number went with the typed code";
}

TEST_F(XtAoPage, FailuresPartWay) {
    for (int o = 0; o < 12; ++o) Store(o, Sample(o));
    sim::Fault fault{sim::Fault::kException, 2};
    fault.function = 3;
    fault.skip = 3;  // model check, outputs 1 and 2
    sim.InjectFault(fault);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus().size(), 1u + 2 * 3);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(Text(page, Page::RangeId(1)), "21") << "what arrived is shown";
    EXPECT_TRUE(page.m_Chan[2].IsEmpty());

    // Writing: outputs 1 and 2 go out, the third fails; no success and nothing after it.
    ASSERT_TRUE(headless::Click(page, 1087));
    for (int o = 0; o < 12; ++o) Store(o, Regs(10, 0));
    ClearRequests();
    headless::ClearMessageBoxes();
    fault.function = 16;
    fault.skip = 2;
    sim.InjectFault(fault);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Pdus().size(), 4u);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(Stored(1), Sample(1));
    EXPECT_EQ(Stored(3), Regs(10, 0));
}

TEST_F(XtAoPage, WhatCannotGoOutStopsTheWriteBeforeAnyRequest) {
    for (int o = 0; o < 12; ++o) Store(o, Sample(o));
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {Page::ChanId(4), "abc", "请选择输出通道5输入通道"},
        {Page::ChanId(0), "0033", "请选择输出通道1输入通道"},
        {Page::ChanId(11), "", "请选择输出通道12输入通道"},
        {Page::LowId(2), "1.5x", "请输入一个数字。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        ASSERT_TRUE(headless::Click(page, 1087));
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page, k.id, k.text));
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{k.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    }
    // A type never chosen.
    CJlyXB00NAoDlg fresh;
    EXPECT_EQ(fresh.m_Type[0], -1);
    ASSERT_TRUE(headless::Click(page, 1087));
    page.UpdateData(TRUE);
    page.m_Type[6] = -1;
    page.UpdateData(FALSE);
    ClearRequests();
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择输出通道7输出类型"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
}

}  // namespace
