// The V16 analog output page against the simulator's output select bank:
// the request sequences by register base and output count, the source lists
// and rows by model, a failure part-way, codes and floats kept over a
// read-write round trip, writes refused before anything goes out, and the
// mismatch text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/recorder/jlyv16aodlg.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"
#include "tests/pages/recorder/recsys_helpers.h"
#include "tests/sim/modelbanks.h"

namespace {

using namespace recsys;
using Page = CJlyV16AoDlg;

// The ten registers of one output in wire order: two codes, then four floats of two registers
// each, so 2 + 4 * 2 = 10, the count the page reads after each select.
struct Output {
    uint16_t channel, type;
    float low, range, k, b;
    std::vector<uint16_t> Regs() const {
        std::vector<uint16_t> r = {channel, type};
        // The order low, range, k, b is part of the register layout. Reordering this list would
        // make every expected request and stored block wrong.
        for (float f : {low, range, k, b})
            for (uint16_t w : FloatRegs(f)) r.push_back(w);
        return r;
    }
};

// Values differ from output to output, so a swapped or repeated row fails a comparison. Output 11
// gives channel 12, type 4, low -1.5, range 1200 and b -2.75. The floats here are exact in binary,
// which lets the tests compare with plain equality. For output 0, b comes out as negative zero, so
// its sign bit has to survive as well.
Output Sample(int o) {
    return {static_cast<uint16_t>(o + 1), static_cast<uint16_t>(o % 7), -12.5f + o, 100.0f * (o + 1), 1.5f, -0.25f * o};
}

class AoPage : public PageSimTest {
protected:
    // May run several times in one test, so a window left from the previous model is destroyed
    // first. S has to be set before the bank is added, as the bank, Store and Stored all address
    // through it. Requests and message boxes are cleared last, so that a test sees only what its
    // own clicks cause.
    void Prepare(TypeId model) {
        if (host.m_hWnd) host.DestroyWindow();
        UseModel(model);
        S = Page::SelRegOf(TypeRowOf(model));
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(model), static_cast<uint16_t>(S)));
        Show(page);
        ClearRequests();
        headless::ClearMessageBoxes();
    }
    // Places an output straight into the simulator's bank. S is the select register and the
    // selected output's block starts right after it, at S + 1.
    void Store(int o, const Output& out) {
        sim.SetItemRegs(static_cast<uint16_t>(S), o, static_cast<uint16_t>(S + 1), out.Regs());
    }
    std::vector<uint16_t> Stored(int o) const {
        return sim.GetItemRegs(static_cast<uint16_t>(S), o, static_cast<uint16_t>(S + 1), 10);
    }
    // A missing control counts as not visible, so a wrong id fails a check for a shown row but
    // passes one for a hidden row.
    bool Visible(int id) {
        CWnd* w = page.GetDlgItem(id);
        return w && w->IsWindowVisible();
    }
    int S = 42;
    Page page;
};

struct LayoutCase {
    const char* name;
    TypeId model;
    int sel;
    int outputs;
};

class AoLayout : public AoPage, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AoLayout, ReadsAndWritesEachOutputBehindTheSelectRegister) {
    const LayoutCase& k = GetParam();
    Prepare(k.model);
    ASSERT_EQ(page.m_nSelReg, k.sel);
    ASSERT_EQ(page.m_nAoCount, k.outputs);
    // All twelve are filled even for a model with fewer outputs, so a read that went too far would
    // bring in a real channel instead of leaving -1.
    for (int o = 0; o < 12; ++o) Store(o, Sample(o));

    ASSERT_TRUE(headless::Click(page, 1087));
    // An exchange opens with the model check. Reading then takes two requests per output: the
    // select register is written, then the ten registers behind it are read.
    std::vector<Pdu> reads = {ModelCheckPdu(0)};
    for (int o = 0; o < k.outputs; ++o) {
        reads.push_back(SelectPdu(k.sel, o));
        reads.push_back(ReadPdu(k.sel + 1, 10));
    }
    EXPECT_EQ(Pdus(), reads);
    EXPECT_TRUE(Boxes().empty());
    const int last = k.outputs - 1;
    // The channel member holds the register's code unchanged: output 12 stores 12 and the page
    // keeps 12, with no shift to a zero-based or one-based number.
    EXPECT_EQ(page.m_Channel[last], last + 1);
    EXPECT_EQ(page.m_Type[last], last % 7);
    EXPECT_EQ(page.m_Low[last], -12.5f + last);
    EXPECT_EQ(page.m_Range[last], 100.0f * (last + 1));
    EXPECT_EQ(page.m_k[last], 1.5f);
    EXPECT_EQ(page.m_b[last], -0.25f * last);
    if (k.outputs < 12) {
        EXPECT_EQ(page.m_Channel[k.outputs], -1) << "outputs the model lacks are not read";
    }

    // Only the last range is edited. The other rows must go out exactly as they were read, which
    // shows that a write sends all outputs and not just the changed one.
    ClearRequests();
    ASSERT_TRUE(headless::Type(page, Page::kRangeId + last, "20"));
    ASSERT_TRUE(headless::Click(page, 1022));
    std::vector<Pdu> writes = {ModelCheckPdu(0)};
    for (int o = 0; o < k.outputs; ++o) {
        Output out = Sample(o);
        if (o == last) out.range = 20.0f;
        std::vector<uint16_t> regs = out.Regs();
        // Writing needs no separate select: the output index goes in front of the ten values, and
        // one request starting at the select register carries all eleven.
        regs.insert(regs.begin(), static_cast<uint16_t>(o));
        writes.push_back(WritePdu(k.sel, regs));
    }
    EXPECT_EQ(Pdus(), writes);
    // One function byte, two for the start, two for the count, one for the byte count and 11 * 2
    // of data make 28.
    EXPECT_EQ(writes.back().size(), 28u) << "29 bytes with the address";
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

// The XD00 at 42 with twelve outputs, the NZ10 with six, the XR00F at 200, ultra-thin ones.
INSTANTIATE_TEST_SUITE_P(Models, AoLayout,
                         ::testing::Values(LayoutCase{"XD00", TypeId::XD00, 42, 12},
                                           LayoutCase{"NZ10", TypeId::NZ10, 42, 6},
                                           LayoutCase{"XR00F", TypeId::XR00F, 200, 12},
                                           LayoutCase{"VB10", TypeId::VB10, 200, 1},
                                           LayoutCase{"VH10", TypeId::VH10, 200, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AoPage, SourceListsByModel) {
    struct Case {
        TypeId model;
        int entries;
        int code;
        const char* entry;
    };
    // The codes probe the ends of each list and the places where the kind of source changes. On
    // the XP00, code 23 is the last channel, then the two totals alternate from 24: 24 + 2 * 7 + 1
    // = 39 is the eighth of the second kind.
    const Case cases[] = {
        {TypeId::XD00, 60, 59, "通道60"}, {TypeId::XP00, 40, 23, "通道24"}, {TypeId::XP00, 40, 24, "瞬时1"},
        {TypeId::XP00, 40, 25, "瞬热1"}, {TypeId::XP00C, 40, 39, "瞬热8"}, {TypeId::XR00F, 24, 23, "通道24"},
        {TypeId::XF00, 32, 0, "通道01"}, {TypeId::XF00, 32, 24, "PID01"}, {TypeId::XF00C, 32, 31, "PID08"},
        {TypeId::XD00C, 32, 31, "通道32"}, {TypeId::NZ10, 12, 11, "通道12"}, {TypeId::VB10, 4, 3, "通道4"},
        {TypeId::VB60, 5, 3, "瞬时1"}, {TypeId::VB60, 5, 4, "瞬热1"}, {TypeId::VB30, 3, 1, "通道02"},
        {TypeId::VB30, 3, 2, "PID01"}, {TypeId::VE10, 8, 7, "通道8"}, {TypeId::VE60, 10, 6, "瞬时1"},
        {TypeId::VE60, 10, 9, "瞬热2"}, {TypeId::VE30, 6, 3, "通道04"}, {TypeId::VH30, 6, 5, "PID02"},
        {TypeId::VH10, 10, 9, "通道10"}, {TypeId::VH60, 12, 8, "瞬时1"}, {TypeId::VH60, 12, 11, "瞬热2"},
        {TypeId::GA00T, 8, 7, "通道8"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(IndexOf(k.model));
        const std::vector<CString> list = Page::SourceListOf(TypeRowOf(k.model));
        // The size is asserted first, since a short list would make the index below run past its
        // end.
        ASSERT_EQ(static_cast<int>(list.size()), k.entries);
        EXPECT_EQ(list[static_cast<size_t>(k.code)], k.entry);
    }

    // On the page: the NZ10 fills six rows and the others keep the template's 60 channels; an
    // ultra-thin recorder hides every row after its outputs; the XP00 fills all twelve.
    CString t;
    Prepare(TypeId::NZ10);
    EXPECT_EQ(page.m_cbChannel[5].GetCount(), 12);
    EXPECT_EQ(page.m_cbChannel[6].GetCount(), 60);
    page.m_cbChannel[11].GetLBText(59, t);
    EXPECT_EQ(t, "通道60");
    EXPECT_TRUE(Visible(Page::kBId + 11));

    Prepare(TypeId::VE10);
    for (int o = 0; o < 12; ++o) {
        SCOPED_TRACE(o);
        // The VE10 has three outputs. Control ids run consecutively within each column, so base +
        // o reaches the same row in all seven.
        const bool shown = o < 3;
        for (int base : {Page::kTitleId, Page::kChannelId, Page::kTypeId, Page::kLowId, Page::kRangeId, Page::kKId,
                         Page::kBId})
            EXPECT_EQ(Visible(base + o), shown);
    }
    EXPECT_EQ(page.m_cbChannel[2].GetCount(), 8);

    // Coming after the VE10, this also shows that rows hidden for one model return for the next on
    // the same page object.
    Prepare(TypeId::XP00);
    EXPECT_EQ(page.m_cbChannel[11].GetCount(), 40);
    EXPECT_EQ(page.m_cbChannel[0].GetCount(), 40);
    EXPECT_TRUE(Visible(Page::kTitleId + 11));
    // Code 25 is the zero-based list position, matching the XP00 entry in the table above.
    Store(0, Output{25, 3, 4.0f, 20.0f, 1.0f, 0.0f});
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Text(page, Page::kChannelId), "瞬热1");
    EXPECT_EQ(Text(page, Page::kTypeId), "4～20mA");
    EXPECT_EQ(Text(page, Page::kLowId), "4");
}

TEST_F(AoPage, AFailurePartWayEndsTheExchangeAndShowsWhatArrived) {
    Prepare(TypeId::XF00);
    for (int o = 0; o < 12; ++o) Store(o, Sample(o));
    sim::Fault fault{sim::Fault::kException, 2};
    fault.function = 16;
    // The skip counts requests with function 16. Reads use another function, so the first select
    // passes and the second one fails.
    fault.skip = 1;  // the second output's select
    sim.InjectFault(fault);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), SelectPdu(42, 0), ReadPdu(43, 10), SelectPdu(42, 1)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(Text(page, Page::kRangeId), "100") << "the first output is shown";
    EXPECT_EQ(page.m_Channel[1], -1);

    // Writing: outputs 1 and 2 go out, the third fails, no success and nothing after it.
    ASSERT_TRUE(headless::Click(page, 1087));
    // The read just before filled every row, so the write has valid values to send. Zeroing the
    // bank now means that anything found there later came from the write.
    for (int o = 0; o < 12; ++o) Store(o, Output{});
    ClearRequests();
    headless::ClearMessageBoxes();
    // Writing uses one function 16 request per output, so skipping two lets outputs 1 and 2
    // through. With the model check and the failed third, that makes four requests.
    fault.skip = 2;
    sim.InjectFault(fault);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Pdus().size(), 4u);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(Stored(1), Sample(1).Regs());
    // Index 3 is the fourth output, the first one never attempted, so it must still hold the
    // zeros.
    EXPECT_EQ(Stored(3), Output{}.Regs());
}

TEST_F(AoPage, ReadThenWriteLeavesEveryOutputAsItWasUnknownCodesAndExactFloatsIncluded) {
    Prepare(TypeId::VE60);
    // Codes 99 and 255 lie outside the lists, and the floats include ones that a short decimal
    // text would round, a negative zero and a very small number. The comparison is on registers,
    // so every bit counts.
    const Output a{99, 9, 0.1f, 3.14159274f, 1e-7f, -123456.789f};
    const Output b{255, 255, -0.0f, 16777216.0f, 2.5e-38f, 0.3f};
    Store(0, a);
    Store(1, b);
    ASSERT_TRUE(headless::Click(page, 1087));
    // An unknown code shows as no selection, yet it has to be written back. This differs from a
    // member of -1, which the page refuses to write.
    EXPECT_EQ(Selection(page, Page::kChannelId), -1);
    EXPECT_EQ(Selection(page, Page::kTypeId + 1), -1);
    // Without clearing the bank, the final comparison would pass even if nothing had been written.
    Store(0, Output{});
    Store(1, Output{});
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Stored(0), a.Regs());
    EXPECT_EQ(Stored(1), b.Regs());
}

TEST_F(AoPage, WhatCannotGoOutStopsTheWriteBeforeAnyRequest) {
    Prepare(TypeId::NZ10);
    // Nothing has been read yet, so output 1 has no source chosen and is the first thing refused.
    // The model check still goes out, as it comes before the page's values are examined; no output
    // is written.
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择输出通道1输入通道"}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));

    // Rows 7-12 of the NZ10 are never exchanged, so their empty lists stop nothing.
    for (int o = 0; o < 6; ++o) Store(o, Sample(o));
    ASSERT_TRUE(headless::Click(page, 1087));
    struct Case {
        const char* name;
        int id;
        const char* text;  // typed; nullptr: the list's choice taken away
        const char* message;
    };
    // Messages count outputs from one, so kTypeId + 1 is reported as output 2. Row index 5 is the
    // last one the NZ10 exchanges, and "1.5x" shows that a number with trailing text is refused
    // too.
    const Case cases[] = {
        {"type unchosen", Page::kTypeId + 1, nullptr, "请选择输出通道2输出类型"},
        {"source unchosen", Page::kChannelId + 5, nullptr, "请选择输出通道6输入通道"},
        {"low not a number", Page::kLowId + 2, "abc", "请输入一个数字。"},
        {"ratio not a number", Page::kKId, "1.5x", "请输入一个数字。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Reading again restores the field spoiled by the previous case, so each case has exactly
        // one thing wrong.
        ASSERT_TRUE(headless::Click(page, 1087));
        ClearRequests();
        headless::ClearMessageBoxes();
        if (k.text) {
            ASSERT_TRUE(headless::Type(page, k.id, k.text));
        } else {
            // The controls are brought into the members first, so that pushing them back after the
            // change alters only the one list. An index of -1 leaves a combo box with nothing
            // selected.
            page.UpdateData(TRUE);
            (k.id >= Page::kTypeId ? page.m_Type[k.id - Page::kTypeId] : page.m_Channel[k.id - Page::kChannelId]) = -1;
            page.UpdateData(FALSE);
        }
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{k.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    }
    // After a fresh read the same page writes normally, so the refusals leave no lasting state
    // behind.
    ASSERT_TRUE(headless::Click(page, 1087));
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

TEST_F(AoPage, AnotherInstrumentGetsTheMismatchTextAndNothingElse) {
    Prepare(TypeId::VB10);
    // The page stays set for the VB10 while the simulator's model register answers as a VE10.
    sim.SetReg(0, sim::InstrumentSim::ModelIdValue(IndexOf(TypeId::VE10)));
    ASSERT_TRUE(headless::Click(page, 1087));
    // The page was never filled, yet the mismatch text appears and not the request to choose a
    // source, which fixes the model check as the earlier step.
    ASSERT_TRUE(headless::Click(page, 1022));
    const CString text = TypeRowOf(TypeId::VB10).mismatch;
    EXPECT_EQ(Boxes(), (std::vector<CString>{text, text}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ModelCheckPdu(0)}));
}

}  // namespace
