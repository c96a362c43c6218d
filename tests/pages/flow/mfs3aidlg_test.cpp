// The three-channel input pages of the NW60 simple flow meter and of the NW70
// batch controller against the simulator: each channel behind select
// register 40, the lists whose entries carry codes, codes no list holds kept,
// the bar-graph range without controls going back as read, a failure
// part-way through the channels, and the checks that stop a write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/flow/mfcaidlg.h"
#include "pages/flow/mfs3aidlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;
using P = CFlowAiPage<3>;

constexpr uint16_t kSel = 40;

// Registers 41..59 of one channel: four low-byte codes, seven floats, register 59 zero.
Regs Window(std::vector<uint16_t> codes, std::vector<float> floats) {
    Regs r = std::move(codes);
    for (float f : floats) {
        r.push_back(pagetest::FloatLo(f));
        r.push_back(pagetest::FloatHi(f));
    }
    r.push_back(0);
    return r;
}

struct Pages {
    CMfs3AiDlg simple;
    MfcAiDlg batch;
};

// A code of the instrument and the entry it shows.
struct ListSpot {
    int ch;
    int reg;  // 41 signal, 42 unit, 44 decimals
    uint16_t code;
    int entry;  // -1: no entry, the code is kept
    const char* text;
};

struct InputCase {
    const char* name;
    TypeId model;
    CFlowAiPage<3>& (*page)(Pages&);
    const char* mismatch;
    Regs channels[3];  // codes every list maps
    std::vector<ListSpot> lists;
    std::vector<size_t> listSizes;  // signal 1..3, unit 1..3
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

// The same code can mean different entries. On NW60, unit code 23 of channel 1 is entry 22, the
// last of 23; on NW70, code 20 is entry 19 and code 21 has none. Signal code 14 is Pt100 on
// channel 2 but has no entry on channel 1, so a code must be looked up in its own channel's list.
const std::vector<InputCase> kCases = {
    {"SimpleFlow", TypeId::NW60, [](Pages& p) -> CFlowAiPage<3>& { return p.simple; }, "该仪表不是NW60三通道流量仪",
     {Window({26, 23, 200, 3}, {-1.5f, 100.0f, 0.25f, 1.125f, 5.0f, 80.0f, 0.5f}),
      Window({14, 0, 1, 1}, {-50.0f, 150.0f, -0.5f, 1.0f, -50.0f, 150.0f, 0.0f}),
      Window({27, 7, 0, 2}, {0.0f, 1.6f, 0.001f, 0.999f, 0.0f, 1.6f, 0.01f})},
     {{0, 41, 20, 0, "0-20mA"}, {0, 41, 26, 3, "PI"}, {0, 41, 27, -1, nullptr}, {0, 41, 14, -1, nullptr},
      {1, 41, 14, 0, "Pt100"}, {1, 41, 27, 4, "无"}, {2, 41, 22, 3, "4-20mA"}, {2, 41, 24, -1, nullptr},
      {0, 42, 1, 0, "Kgf"}, {0, 42, 23, 22, "Hz"}, {0, 42, 0, -1, nullptr}, {1, 42, 0, 0, "℃"},
      {2, 42, 0, 0, "℃"}, {2, 42, 7, 7, "bar"}, {2, 44, 3, 3, "3位"}},
     {4, 5, 5, 23, 1, 8}},
    {"Batch", TypeId::NW70, [](Pages& p) -> CFlowAiPage<3>& { return p.batch; }, "该仪表不是NW70定量仪",
     {Window({22, 20, 10, 2}, {0.0f, 60.0f, 0.0f, 1.0f, 0.0f, 60.0f, 0.2f}),
      Window({14, 0, 4, 1}, {0.0f, 200.0f, 0.5f, 1.0f, 0.0f, 200.0f, 0.0f}),
      Window({27, 4, 3, 3}, {0.0f, 2.5f, 0.0f, 1.0f, 0.0f, 2.5f, 0.0f})},
     {{0, 41, 26, 3, "PI"}, {0, 41, 14, -1, nullptr}, {1, 41, 14, 0, "Pt100"}, {2, 41, 14, -1, nullptr},
      {2, 41, 27, 3, "无"}, {0, 42, 1, 0, "Kgf"}, {0, 42, 20, 19, "Hz"}, {0, 42, 21, -1, nullptr},
      {1, 42, 0, 0, "℃"}, {1, 42, 1, -1, nullptr}, {2, 42, 1, 0, "Kgf"}, {2, 42, 7, 6, "bar"},
      {2, 42, 0, -1, nullptr}, {0, 44, 0, 0, "0位"}},
     {4, 5, 4, 20, 1, 7}},
};

class FlowInputPage : public PageSimTest, public ::testing::WithParamInterface<InputCase> {
protected:
    // The bank must exist before channel registers are loaded. ClearRequests comes last so that
    // traffic from opening the page does not count in the request lists the tests compare.
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(GetParam().model);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(GetParam().model), kSel));
        Show(page());
        ClearRequests();
    }
    CFlowAiPage<3>& page() { return GetParam().page(pages); }
    void Load(const Regs (&channels)[3]) {
        for (int ch = 0; ch < 3; ++ch) sim.SetItemRegs(kSel, ch, 41, channels[ch]);
    }
    // A register still at 0xABCD was not written, and one with the expected value must have come
    // from the page. Zeros could not show this, since register 59 and several floats are zero in
    // the cases.
    void ClearChannels() {
        for (int ch = 0; ch < 3; ++ch) sim.SetItemRegs(kSel, ch, 41, Regs(19, 0xABCD));
    }
    Regs Stored(int ch) const { return sim.GetItemRegs(kSel, ch, 41, 19); }
    // A fatal assertion here ends only this helper, so the calling test runs on after a failed
    // click.
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1023)); }

    Pages pages;
};

// Read needs two requests per channel, the index and then the 19 registers, seven with the model
// check. Write puts index and registers into one request per channel, four in all.
TEST_P(FlowInputPage, ReadSelectsEachChannelAndWriteSendsEachWithItsIndex) {
    const InputCase& c = GetParam();
    Load(c.channels);
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), pagetest::SelectPdu(kSel, 0), ReadPdu(41, 19),
                                        pagetest::SelectPdu(kSel, 1), ReadPdu(41, 19), pagetest::SelectPdu(kSel, 2),
                                        ReadPdu(41, 19)}));
    EXPECT_TRUE(Boxes().empty());

    ClearChannels();
    ClearRequests();
    Write();
    std::vector<Pdu> writes = {ModelCheckPdu(39)};
    for (int ch = 0; ch < 3; ++ch) writes.push_back(pagetest::SelectWritePdu(kSel, ch, c.channels[ch]));
    EXPECT_EQ(Pdus(), writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(Stored(ch), c.channels[ch]) << "channel " << ch + 1;
}

// The offsets are those of Window: 2 is register 43, 6 is 47, 14 is 55 and 16 is 57. Without a
// control for the bar-graph range, the member is where the test can see that it was read.
TEST_P(FlowInputPage, ValuesShowInTheirControlsAndTheBarGraphRangeHasNone) {
    const InputCase& c = GetParam();
    Load(c.channels);
    Read();
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(Text(page(), P::kFilterCtrl[ch]), CString::Formatted("%d", c.channels[ch][2]));
        EXPECT_EQ(Text(page(), P::kRangeCtrl[ch]), CString::Formatted("%g", pagetest::FloatAt(c.channels[ch], 6)));
        EXPECT_EQ(Text(page(), P::kCutoffCtrl[ch]), CString::Formatted("%g", pagetest::FloatAt(c.channels[ch], 16)));
        EXPECT_EQ(page().GetDlgItem(P::kBangLowCtrl[ch]), nullptr);
        EXPECT_EQ(page().m_bangrange[ch], pagetest::FloatAt(c.channels[ch], 14));
    }
}

// Bar-graph limits and register 59 have no control: what was read goes back, 0 before any read.
TEST_P(FlowInputPage, FieldsWithoutControlsGoBackAsRead) {
    const InputCase& c = GetParam();
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        // A new page has nothing chosen in its lists and would refuse the write. Entries are
        // picked by hand because a read would also fill the bar-graph fields, whose initial values
        // are wanted here.
        ASSERT_TRUE(headless::Pick(page(), P::kSignalCtrl[ch], 0));
        ASSERT_TRUE(headless::Pick(page(), P::kUnitCtrl[ch], 0));
        ASSERT_TRUE(headless::Pick(page(), P::kPointCtrl[ch], 0));
    }
    ClearChannels();
    Write();
    // Registers 53..56 are the two bar-graph floats, indexes 12..15 of the window. They held
    // filler just before, so the zeros come from the page.
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(sim.GetItemRegs(kSel, ch, 53, 4), Regs(4, 0));

    for (int ch = 0; ch < 3; ++ch) {
        Regs w = c.channels[ch];
        w.back() = 0x1234;  // register 59
        sim.SetItemRegs(kSel, ch, 41, w);
    }
    Read();
    ClearChannels();
    Write();
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(Stored(ch), c.channels[ch]) << "channel " << ch + 1;
}

// On NW60, code 23 in register 42 of channel 1 must show entry 22, "Hz". Picking entry 0 and then
// 22 checks the way back from entry to code. A code without an entry leaves the selection at -1,
// nothing is picked, and the write must still send it.
TEST_P(FlowInputPage, EachCodeShowsItsEntryOrNothingAndGoesBackUnchanged) {
    const InputCase& c = GetParam();
    for (const ListSpot& s : c.lists) {
        SCOPED_TRACE(testing::Message() << "channel " << s.ch + 1 << " register " << s.reg << " code " << s.code);
        const int ctrl = s.reg == 41 ? P::kSignalCtrl[s.ch] : s.reg == 42 ? P::kUnitCtrl[s.ch] : P::kPointCtrl[s.ch];
        Load(c.channels);
        sim.SetItemReg(kSel, s.ch, static_cast<uint16_t>(s.reg), s.code);
        Read();
        ASSERT_EQ(Selection(page(), ctrl), s.entry);
        if (s.entry >= 0) {
            EXPECT_EQ(page().GetDlgItem(ctrl)->m_hWnd->items.at(static_cast<size_t>(s.entry)), s.text);
            // Another entry, then this one again: the code goes out from the entry picked.
            if (page().GetDlgItem(ctrl)->m_hWnd->items.size() > 1) {
                // A list of one entry, such as channel 2's units, has no other to go to and skips
                // this step.
                ASSERT_TRUE(headless::Pick(page(), ctrl, s.entry == 0 ? 1 : 0));
            }
            ASSERT_TRUE(headless::Pick(page(), ctrl, s.entry));
        }
        // Overwritten so that finding s.code afterwards proves the write, not what was loaded
        // before the read.
        sim.SetItemReg(kSel, s.ch, static_cast<uint16_t>(s.reg), 0xEEEE);
        Write();
        EXPECT_EQ(sim.GetItemReg(kSel, s.ch, static_cast<uint16_t>(s.reg)), s.code);
        headless::ClearMessageBoxes();
    }
}

TEST_P(FlowInputPage, FailureAtTheSecondChannelShowsTheFirstAndKeepsTheOthers) {
    const InputCase& c = GetParam();
    Load(c.channels);
    Read();
    // The first read gave the page the old values of all three channels. Range low now becomes 9
    // in each, so the page's value tells which of the two reads it came from.
    Regs changed[3] = {c.channels[0], c.channels[1], c.channels[2]};
    for (Regs& w : changed) {
        w[4] = pagetest::FloatLo(9.0f);  // range low
        w[5] = pagetest::FloatHi(9.0f);
    }
    Load(changed);
    ClearRequests();
    // The last number lets that many matching requests pass first: of the function 0x10 requests,
    // channel 1's select succeeds and the next one fails.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 1});  // channel 2's select
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), pagetest::SelectPdu(kSel, 0), ReadPdu(41, 19),
                                        pagetest::SelectPdu(kSel, 1)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Text(page(), P::kLowCtrl[0]), "9");
    EXPECT_EQ(Text(page(), P::kLowCtrl[1]), CString::Formatted("%g", pagetest::FloatAt(c.channels[1], 4)));
    EXPECT_EQ(page().m_low[2], pagetest::FloatAt(c.channels[2], 4));

    ClearChannels();
    ClearRequests();
    headless::ClearMessageBoxes();
    // Channel 1's write passes and channel 2's is refused, so three requests go out, model check
    // included, and channel 3 is not tried. Channel 1 stores the 9 because the interrupted read
    // had already taken it over.
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, 1});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_EQ(Pdus().size(), 3u);
    EXPECT_EQ(Stored(0), changed[0]);
    EXPECT_EQ(sim.GetItemReg(kSel, 1, 41), 0xABCD);
    EXPECT_EQ(sim.GetItemReg(kSel, 2, 41), 0xABCD);
}

// Both buttons check the model first, hence one box and one request per click. m_signal[0] still
// at -1 shows that the refused read put nothing into the page.
TEST_P(FlowInputPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    Load(GetParam().channels);
    sim.SetModel(IndexOf(TypeId::NW00));
    Read();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{GetParam().mismatch, GetParam().mismatch}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
    EXPECT_EQ(page().m_signal[0], -1);
}

TEST_P(FlowInputPage, WhatCannotGoOutStopsTheWriteBeforeAnyChannel) {
    struct Refusal {
        int ctrl;
        const char* text;  // nullptr: a new page, nothing chosen
        const char* message;
    };
    // Order matters: the first case needs the page before any read, with nothing chosen. The later
    // ones read first, so the typed text is the one thing wrong. 256 and -1 are the nearest whole
    // numbers outside 0..255, and the messages count channels from 1.
    const Refusal refusals[] = {{0, nullptr, "请选择通道1信号类型"},
                                {P::kFilterCtrl[2], "256", "通道3滤波系数超出范围(0～255)"},
                                {P::kFilterCtrl[0], "-1", "通道1滤波系数超出范围(0～255)"},
                                {P::kKCtrl[1], "1.2.3", "请输入一个数字。"}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.message);
        if (r.text) {
            Load(GetParam().channels);
            Read();
            ASSERT_TRUE(headless::Type(page(), r.ctrl, r.text));
        }
        ClearChannels();
        ClearRequests();
        headless::ClearMessageBoxes();
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{r.message}));
        // The model check has already gone out when the values are examined, so one request is
        // expected.
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
        EXPECT_EQ(sim.GetItemReg(kSel, 0, 41), 0xABCD);
        if (r.text) {
            ASSERT_TRUE(headless::Type(page(), r.ctrl, "1"));
        }
    }
}

TEST_P(FlowInputPage, TemplateHoldsEveryDescribedControlWithoutOverlaps) {
    const InputCase& c = GetParam();
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "输入参数");
    // A channel has four codes and seven floats besides register 59; without the two bar-graph
    // limits nine of them have controls, and 3 * 9 = 27.
    EXPECT_EQ(pagetest::ExpectBoundControls(page(), *t).bound, 27);
    pagetest::ExpectReadWriteButtons(*t, 1023);
    const int lists[6] = {P::kSignalCtrl[0], P::kSignalCtrl[1], P::kSignalCtrl[2],
                          P::kUnitCtrl[0],   P::kUnitCtrl[1],   P::kUnitCtrl[2]};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pagetest::FindControl(*t, lists[i])->items.size(), c.listSizes[i]) << i;
    pagetest::ExpectControlsApart(*t);
}

INSTANTIATE_TEST_SUITE_P(SimpleFlowAndBatch, FlowInputPage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
