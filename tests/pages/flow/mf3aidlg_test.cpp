// The three-channel flow input page against the simulator: each channel
// behind select register 40, the model check on register 39, the mapped
// lists of channel 1, codes the lists do not hold kept, a failure part-way
// through the channels, and the checks that stop a write before it goes out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/flow/mf3aidlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

constexpr TypeId kModel = TypeId::NW00;
constexpr uint16_t kSel = 40;

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// Registers 41..59 of one channel: four low-byte codes, seven floats (low-order word first),
// register 59 zero.
Regs Window(std::vector<uint16_t> codes, std::vector<float> floats) {
    Regs r = std::move(codes);
    for (float f : floats) {
        r.push_back(static_cast<uint16_t>(Bits(f) & 0xFFFF));
        r.push_back(static_cast<uint16_t>(Bits(f) >> 16));
    }
    r.push_back(0);
    return r;
}

// Codes that every list maps (kChannel) and codes that no list holds (kUnknown: channel 1's
// signal 5 lies below its offset, its unit 0 likewise; the others lie beyond their lists).
const Regs kChannel[3] = {
    Window({25, 23, 200, 3}, {-1.5f, 100.0f, 0.25f, 1.125f, 0.0f, 80.0f, 0.5f}),
    Window({26, 0, 1, 1}, {-50.0f, 150.0f, -0.5f, 1.0f, -50.0f, 150.0f, 0.0f}),
    Window({7, 7, 0, 2}, {0.0f, 1.6f, 0.001f, 0.999f, 0.0f, 1.6f, 0.01f}),
};
const Regs kUnknown[3] = {
    Window({5, 0, 10, 9}, {1, 2, 3, 4, 5, 6, 7}),
    Window({30, 3, 11, 4}, {1, 2, 3, 4, 5, 6, 7}),
    Window({27, 9, 12, 200}, {1, 2, 3, 4, 5, 6, 7}),
};

Pdu SelectPdu(int ch) { return pagetest::SelectPdu(kSel, ch); }

Pdu WritePdu(int ch, const Regs& window) { return pagetest::SelectWritePdu(kSel, ch, window); }

class MF3AiPage : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(kModel);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(kModel), kSel));
        Show(page);
        ClearRequests();
    }
    void Load(const Regs (&channels)[3]) {
        for (int ch = 0; ch < 3; ++ch) sim.SetItemRegs(kSel, ch, 41, channels[ch]);
    }
    void ClearChannels() {
        for (int ch = 0; ch < 3; ++ch) sim.SetItemRegs(kSel, ch, 41, Regs(19, 0xABCD));
    }
    Regs Stored(int ch) const { return sim.GetItemRegs(kSel, ch, 41, 19); }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1023)); }

    CMF3AiDlg page;
};

TEST_F(MF3AiPage, ReadSelectsEachChannelAndWriteSendsEachChannelWithItsIndex) {
    Load(kChannel);
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), SelectPdu(0), ReadPdu(41, 19), SelectPdu(1),
                                        ReadPdu(41, 19), SelectPdu(2), ReadPdu(41, 19)}));
    EXPECT_TRUE(Boxes().empty());

    ClearChannels();
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(0, kChannel[0]), WritePdu(1, kChannel[1]),
                                        WritePdu(2, kChannel[2])}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(Stored(ch), kChannel[ch]) << "channel " << ch + 1;
}

TEST_F(MF3AiPage, CodesNoListHoldsShowNothingAndGoBackUnchanged) {
    Load(kUnknown);
    Read();
    // Channel 1's members hold the code less the offset: signal 5 - 18, unit 0 - 1.
    EXPECT_EQ(page.m_signal[0], -13);
    EXPECT_EQ(page.m_unit[0], -1);
    EXPECT_EQ(page.m_signal[1], 30);
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(Selection(page, CMF3AiDlg::kSignalCtrl[ch]), -1);
        EXPECT_EQ(Selection(page, CMF3AiDlg::kUnitCtrl[ch]), -1);
        EXPECT_EQ(Selection(page, CMF3AiDlg::kPointCtrl[ch]), -1);
    }
    ClearChannels();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(Stored(ch), kUnknown[ch]) << "channel " << ch + 1;
}

TEST_F(MF3AiPage, RegisterNotUsedByThePageIsReadAndWrittenAsZero) {
    for (int ch = 0; ch < 3; ++ch) {
        Regs w = kChannel[ch];
        w.back() = 0x1234;
        sim.SetItemRegs(kSel, ch, 41, w);
    }
    Read();
    Write();
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(sim.GetItemReg(kSel, ch, 59), 0);
}

// A code of the instrument and the entry it shows, per channel and list.
struct ListSpot {
    const char* name;
    int ch;
    int reg;  // 41 signal, 42 unit, 44 decimals
    uint16_t code;
    int entry;  // -1: no entry
    const char* text;
};

void PrintTo(const ListSpot& s, std::ostream* os) { *os << s.name; }

class MF3AiLists : public MF3AiPage, public ::testing::WithParamInterface<ListSpot> {
protected:
    int Ctrl() const {
        const ListSpot& s = GetParam();
        return s.reg == 41 ? CMF3AiDlg::kSignalCtrl[s.ch] : s.reg == 42 ? CMF3AiDlg::kUnitCtrl[s.ch] : CMF3AiDlg::kPointCtrl[s.ch];
    }
};

TEST_P(MF3AiLists, CodeReadShowsItsEntryAndTheEntryPickedGoesOutAsItsCode) {
    const ListSpot& s = GetParam();
    Load(kChannel);
    sim.SetItemReg(kSel, s.ch, static_cast<uint16_t>(s.reg), s.code);
    Read();
    EXPECT_EQ(Selection(page, Ctrl()), s.entry);
    if (s.entry >= 0) {
        EXPECT_EQ(page.GetDlgItem(Ctrl())->m_hWnd->items.at(static_cast<size_t>(s.entry)), s.text);
        // Another entry (where there is one), then this one again: the code goes out from the entry.
        if (page.GetDlgItem(Ctrl())->m_hWnd->items.size() > 1) {
            ASSERT_TRUE(headless::Pick(page, Ctrl(), s.entry == 0 ? 1 : 0));
        }
        ASSERT_TRUE(headless::Pick(page, Ctrl(), s.entry));
    }
    sim.SetItemReg(kSel, s.ch, static_cast<uint16_t>(s.reg), 0xEEEE);
    Write();
    EXPECT_EQ(sim.GetItemReg(kSel, s.ch, static_cast<uint16_t>(s.reg)), s.code);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, MF3AiLists,
    ::testing::Values(ListSpot{"Ch1SignalFirst", 0, 41, 18, 0, "0-20mV"}, ListSpot{"Ch1SignalLast", 0, 41, 25, 7, "0～10V"},
                      ListSpot{"Ch1SignalBelowOffset", 0, 41, 17, -1, nullptr},
                      ListSpot{"Ch1UnitFirst", 0, 42, 1, 0, "Kgf"}, ListSpot{"Ch1UnitHz", 0, 42, 23, 22, "Hz"},
                      ListSpot{"Ch1UnitZero", 0, 42, 0, -1, nullptr}, ListSpot{"Ch2SignalB", 1, 41, 0, 0, "B"},
                      ListSpot{"Ch2SignalNone", 1, 41, 26, 26, "无"}, ListSpot{"Ch2Unit", 1, 42, 0, 0, "℃"},
                      ListSpot{"Ch2UnitBeyond", 1, 42, 1, -1, nullptr}, ListSpot{"Ch3UnitBar", 2, 42, 7, 7, "bar"},
                      ListSpot{"Ch3Signal0to400", 2, 41, 17, 17, "0-400Ω"}, ListSpot{"Ch3Point", 2, 44, 3, 3, "3位"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MF3AiPage, ValuesShowInTheirControls) {
    Load(kChannel);
    Read();
    EXPECT_EQ(Text(page, CMF3AiDlg::kFilterCtrl[0]), "200");
    EXPECT_EQ(Text(page, CMF3AiDlg::kLowCtrl[0]), "-1.5");
    EXPECT_EQ(Text(page, CMF3AiDlg::kRangeCtrl[1]), "150");
    EXPECT_EQ(Text(page, CMF3AiDlg::kBCtrl[2]), "0.001");
    EXPECT_EQ(Text(page, CMF3AiDlg::kKCtrl[0]), "1.125");
    EXPECT_EQ(Text(page, CMF3AiDlg::kBangRangeCtrl[0]), "80");
    EXPECT_EQ(Text(page, CMF3AiDlg::kCutoffCtrl[2]), "0.01");
    EXPECT_EQ(page.m_signal[0], 7);
    EXPECT_EQ(page.m_unit[0], 22);
    EXPECT_EQ(page.m_point[2], 2);
    EXPECT_FLOAT_EQ(page.m_banglow[1], -50.0f);
}

TEST_F(MF3AiPage, FailureAtTheSecondChannelShowsTheFirstAndKeepsTheOthers) {
    Load(kChannel);
    Read();
    ASSERT_TRUE(headless::Type(page, CMF3AiDlg::kLowCtrl[1], "7"));  // typed, then read over
    Regs changed[3] = {Window({20, 2, 5, 1}, {9, 9, 9, 9, 9, 9, 9}), kUnknown[1], kUnknown[2]};
    Load(changed);
    ClearRequests();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 1});  // channel 2's select
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), SelectPdu(0), ReadPdu(41, 19), SelectPdu(1)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Text(page, CMF3AiDlg::kLowCtrl[0]), "9");
    EXPECT_EQ(Selection(page, CMF3AiDlg::kSignalCtrl[0]), 2);
    // The controls show the members again: channel 2 as read before.
    EXPECT_EQ(Text(page, CMF3AiDlg::kLowCtrl[1]), "-50");
    EXPECT_EQ(Selection(page, CMF3AiDlg::kSignalCtrl[1]), 26);
    EXPECT_EQ(page.m_unit[2], 7);

    // A write failing at channel 2: channel 1 is written, the others not, and no success.
    ClearChannels();
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, 1});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_EQ(Pdus().size(), 3u);
    EXPECT_EQ(sim.GetItemReg(kSel, 0, 41), 20);
    EXPECT_EQ(sim.GetItemReg(kSel, 1, 41), 0xABCD);
    EXPECT_EQ(sim.GetItemReg(kSel, 2, 41), 0xABCD);
}

TEST_F(MF3AiPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    Load(kChannel);
    sim.SetModel(IndexOf(TypeId::NW60));  // the simple flow meter answers on the same register
    Read();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"该仪表不是NW00三通道流量仪", "该仪表不是NW00三通道流量仪"}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
    EXPECT_EQ(page.m_signal[0], -1);
}

// What the operator enters that cannot go out: the write stops after the model check.
struct Refusal {
    const char* name;
    int ctrl;
    const char* text;  // typed; nullptr: nothing chosen in the list (a new page)
    const char* message;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class MF3AiRefusals : public MF3AiPage, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MF3AiRefusals, StopTheWriteBeforeAnyChannel) {
    const Refusal& r = GetParam();
    if (r.text) {
        Load(kChannel);
        Read();
        ClearRequests();
        ASSERT_TRUE(headless::Type(page, r.ctrl, r.text));
    }
    ClearChannels();
    Write();
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, r.message);
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    EXPECT_EQ(sim.GetItemReg(kSel, 0, 41), 0xABCD);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MF3AiRefusals,
    ::testing::Values(Refusal{"FilterAboveByte", CMF3AiDlg::kFilterCtrl[2], "256", "通道3滤波系数超出范围(0～255)"},
                      Refusal{"FilterNegative", CMF3AiDlg::kFilterCtrl[0], "-1", "通道1滤波系数超出范围(0～255)"},
                      Refusal{"NotANumber", CMF3AiDlg::kRangeCtrl[1], "1.2.3", "请输入一个数字。"},
                      Refusal{"NothingChosen", 0, nullptr, "请选择通道1信号类型"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MF3AiPage, FloatNotRetypedKeepsItsExactValue) {
    const float exact = 0.1f + 1e-8f;  // prints as 0.1, which parses to another float
    ASSERT_NE(Bits(exact), Bits(0.1f));
    Regs w = kChannel[0];
    w[4 + 2 * 2] = static_cast<uint16_t>(Bits(exact) & 0xFFFF);  // zero shift, register 49
    w[5 + 2 * 2] = static_cast<uint16_t>(Bits(exact) >> 16);
    Load(kChannel);
    sim.SetItemRegs(kSel, 0, 41, w);
    Read();
    EXPECT_EQ(Text(page, CMF3AiDlg::kBCtrl[0]), "0.1");
    ClearChannels();
    Write();
    EXPECT_EQ(Stored(0), w);
}

// The template and the description were written apart: every described control is there, of
// the kind its binding needs, and no two controls share an id or a place.
TEST(MF3AiTemplate, HoldsEveryDescribedControlWithoutOverlaps) {
    CMF3AiDlg page;
    const DlgTemplate* t = FindDlgTemplate(CMF3AiDlg::IDD);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "输入参数");
    auto find = [t](int id) { return pagetest::FindControl(*t, id); };
    const int fields = pagetest::ExpectBoundControls(page, *t).bound;
    EXPECT_EQ(fields, 33);
    pagetest::ExpectReadWriteButtons(*t, 1023);
    EXPECT_EQ(find(1253)->items.size(), 8u);
    EXPECT_EQ(find(1257)->items.size(), 27u);
    EXPECT_EQ(find(1254)->items.size(), 23u);
    EXPECT_EQ(find(1258)->items.size(), 1u);
    EXPECT_EQ(find(1262)->items.size(), 8u);
    pagetest::ExpectControlsApart(*t);
}

}  // namespace
