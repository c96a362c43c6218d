// The LCD input pages against the simulator, whose register 40 selects the
// channel shown in 41..54: one table row per page, for the request
// sequences of a read and a write, the values through the registers and the
// controls, a failure inside the channel loop, and the checks that stop a
// write before it goes out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/lcd/lcdgasaidlg.h"
#include "pages/lcd/lcdjly3aidlg.h"
#include "pages/lcd/lcdjlyaicfg.h"
#include "pages/lcd/lcdllaidlg.h"
#include "pages/lcd/lcdpidaidlg.h"
#include "pages/lcd/lcdspidaidlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;
using Row = CLcdAiPage::Row;

constexpr int kSel = 40;
// Registers 41 to 54. A write puts register 40 in front of these fourteen, so the channel number
// and its values travel in the same request.
constexpr int kWin = 14;

// Holds a page of each class by value, so a table row can name its page with a function instead of
// a pointer to an object that does not exist yet when the table is built.
struct Pages {
    CLcdPidAiDlg pid;
    CLcdJlyAiCfg jly;
    CLcdJly3AiDlg jly3;
    CLcdsPidAiDlg spid;
    CLcdLLAiDlg ll;
    CLcdGasAiDlg gas;
};

// Where a page's window holds its values.
enum class Layout {
    kStandard,  // 41 signal, 42 unit, 43 filter, 44 point, floats 45 .. 54
    kNoBar,     // the same, 49..52 ignored on reading and written as 0
    kFlow,      // 41 signal, 42 unit, 43 filter, floats 44 .. 53, 54 totalising
};

struct AiCase {
    const char* name;
    TypeId model;
    // Takes the fixture's Pages and returns the page under test. The lambdas in kCases capture
    // nothing, which is what lets them convert to this plain function pointer.
    CLcdAiPage& (*page)(Pages&);
    int channels;
    Layout layout;
    // Control ids by row and channel. An id of 0 means the page has no such control, and the tests
    // check for it on the rows that differ between pages.
    const CLcdAiPage::ControlTable* ids;
    // A signal code at or above this count has no entry and is expected to show as no selection.
    int signalEntries;   // entries of the signal lists
    const char* unit10;  // entry 10 of the unit lists
};

using pagetest::FloatHi;
using pagetest::FloatLo;

// A channel as the instrument holds it.
struct Channel {
    int signal, unit, filter, point, sumfunc;
    float low, range, banglow, bangrange, cutoff;
};

// Channel i of the round trips; with `unknown` channel 0 holds codes no list of the page has.
Channel Sample(int i, bool unknown) {
    // The odd codes lie past the end of their lists: signal 40 of at most 32 entries, unit 60 of
    // 49, point 7 of 4, totalising 9 of 2. The filter stays at 250, because it is a number in an
    // edit and has no list to miss.
    const bool odd = unknown && i == 0;
    // Every field depends on i, so values that land in the wrong channel show up. Channel index 1
    // gives signal 21, unit 13, filter 249, point 1, low -11.5, range 101.25, bar 1.5 and 81,
    // cutoff 0.002.
    return {odd ? 40 : 20 + i, odd ? 60 : 3 * i + 10, 250 - i, odd ? 7 : i % 4, odd ? 9 : i % 2,
            -10.5f - i,        100.25f + i,           1.5f * i, 80.0f + i,      0.001f * (i + 1)};
}

// Registers 41..54 of a channel.
Regs Window(const Channel& c, Layout layout) {
    Regs r(kWin, 0);
    // A float takes two registers, low word first: register reg is index reg - 41, and its high
    // word goes one further, to index reg - 40. 1.0f (0x3F800000) becomes 0x0000, 0x3F80.
    auto put = [&r](int reg, float f) {
        r[static_cast<size_t>(reg - 41)] = FloatLo(f);
        r[static_cast<size_t>(reg - 40)] = FloatHi(f);
    };
    r[0] = static_cast<uint16_t>(c.signal);
    r[1] = static_cast<uint16_t>(c.unit);
    r[2] = static_cast<uint16_t>(c.filter);
    // The flow layout has no point register, so its five floats start one register earlier and end
    // at 53. That frees 54, index 13, for the totalising code; in the other layouts index 13 is
    // the high word of the cutoff.
    const int f0 = layout == Layout::kFlow ? 44 : 45;
    if (layout != Layout::kFlow) r[3] = static_cast<uint16_t>(c.point);
    put(f0, c.low);
    put(f0 + 2, c.range);
    put(f0 + 4, c.banglow);
    put(f0 + 6, c.bangrange);
    put(f0 + 8, c.cutoff);
    if (layout == Layout::kFlow) r[13] = static_cast<uint16_t>(c.sumfunc);
    return r;
}

// What a write sends back of a window the page read.
Regs WrittenBack(Regs r, Layout layout) {
    // Registers 49 to 52 are the two bar floats, indexes 8 to 11. A page without bar controls does
    // not keep what it read there, so a round trip is expected to change just these four.
    if (layout == Layout::kNoBar)
        for (int reg = 49; reg <= 52; ++reg) r[static_cast<size_t>(reg - 41)] = 0;
    return r;
}

Pdu SelectPdu(int i) { return pagetest::SelectPdu(kSel, i); }
Pdu WritePdu(int i, const Regs& window) { return pagetest::SelectWritePdu(kSel, i, window); }

// The channel count drives the loops of the tests and must equal what the page exchanges with that
// type. Entry 10 differs only in case between pages ("l/h" or "L/h"), so copying a row from
// another page without checking its unit list makes the template test fail.
const std::vector<AiCase> kCases = {
    {"LcdPidAi_GE00", TypeId::GE00, [](Pages& p) -> CLcdAiPage& { return p.pid; }, 2, Layout::kStandard,
     &CLcdPidAiDlg::kControls, 31, "l/h"},
    {"LcdPidAi_GH00", TypeId::GH00, [](Pages& p) -> CLcdAiPage& { return p.pid; }, 2, Layout::kStandard,
     &CLcdPidAiDlg::kControls, 31, "l/h"},
    {"LcdPidAi_GK20", TypeId::GK20, [](Pages& p) -> CLcdAiPage& { return p.pid; }, 2, Layout::kStandard,
     &CLcdPidAiDlg::kControls, 31, "l/h"},
    {"LcdJlyAi_GA00", TypeId::GA00, [](Pages& p) -> CLcdAiPage& { return p.jly; }, 4, Layout::kStandard,
     &CLcdJlyAiCfg::kControls, 31, "L/h"},
    {"LcdJlyAi_GC00", TypeId::GC00, [](Pages& p) -> CLcdAiPage& { return p.jly; }, 4, Layout::kStandard,
     &CLcdJlyAiCfg::kControls, 31, "L/h"},
    {"LcdJlyAi_GF00", TypeId::GF00, [](Pages& p) -> CLcdAiPage& { return p.jly; }, 4, Layout::kStandard,
     &CLcdJlyAiCfg::kControls, 31, "L/h"},
    {"LcdJly3Ai_NS00", TypeId::NS00, [](Pages& p) -> CLcdAiPage& { return p.jly3; }, 3, Layout::kStandard,
     &CLcdJly3AiDlg::kControls, 31, "L/h"},
    {"LcdsPidAi_NU00", TypeId::NU00, [](Pages& p) -> CLcdAiPage& { return p.spid; }, 1, Layout::kNoBar,
     &CLcdsPidAiDlg::kControls, 31, "l/h"},
    // Never on a sheet; exchanged with an LCD type's id.
    {"LcdLLAi", TypeId::GK00, [](Pages& p) -> CLcdAiPage& { return p.ll; }, 4, Layout::kFlow, &CLcdLLAiDlg::kControls, 32,
     "l/h"},
    {"LcdGasAi", TypeId::GK30, [](Pages& p) -> CLcdAiPage& { return p.gas; }, 3, Layout::kStandard,
     &CLcdGasAiDlg::kControls, 31, "l/h"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AiCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const AiCase& c, std::ostream* os) { *os << c.name; }

class LcdInputPage : public PageSimTest, public ::testing::WithParamInterface<AiCase> {
protected:
    // The model is set before the page is shown, since pages can fit themselves to the type when
    // they open. Requests are cleared last, so each test's Pdus() starts with its own first click.
    // A failed assertion here keeps the test body from running.
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(GetParam().model);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(GetParam().model), kSel));
        Show(page());
        ClearRequests();
    }
    // GoogleTest builds a new fixture for each test, so the page starts with its initial members,
    // and nothing read or typed in one test reaches the next.
    CLcdAiPage& page() { return GetParam().page(pages); }
    int Ctrl(Row row, int ch) const { return (*GetParam().ids)[row][ch]; }
    Layout layout() const { return GetParam().layout; }

    // Fills the simulator directly, without a request. The page knows nothing of these values
    // until Read() is called.
    void Load(bool unknown) {
        for (int i = 0; i < GetParam().channels; ++i)
            sim.SetItemRegs(kSel, i, 41, Window(Sample(i, unknown), layout()));
    }
    Regs Held(int i) const { return sim.GetItemRegs(kSel, i, 41, kWin); }
    void Clear() {
        for (int i = 0; i < GetParam().channels; ++i) sim.SetItemRegs(kSel, i, 41, Regs(kWin, 0));
    }
    // The requests of a read that gets as far as the given number of channels: the type check on
    // register 39, then a select and a window read for each. Two channels make five requests.
    // Failure tests pass a smaller count than the page has.
    std::vector<Pdu> ExpectedReads(int channels) const {
        std::vector<Pdu> out = {ModelCheckPdu(39)};
        for (int i = 0; i < channels; ++i) {
            out.push_back(SelectPdu(i));
            out.push_back(ReadPdu(41, kWin));
        }
        return out;
    }
    // The assertion only leaves this helper, not the calling test, so after a failed click the
    // test goes on and reports further mismatches.
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1023)); }

    // The channel's controls show what the instrument holds.
    void ExpectShown(int ch, const Channel& c) {
        SCOPED_TRACE("channel " + std::to_string(ch + 1));
        // Lists show a code by its index, so a code past the end must leave the list without a
        // selection (-1) instead of picking a neighbouring entry.
        const int signal = c.signal < GetParam().signalEntries ? c.signal : -1;
        EXPECT_EQ(Selection(page(), Ctrl(CLcdAiPage::kSignal, ch)), signal);
        EXPECT_EQ(Selection(page(), Ctrl(CLcdAiPage::kUnit, ch)), c.unit < 49 ? c.unit : -1);
        EXPECT_EQ(Text(page(), Ctrl(CLcdAiPage::kFilter, ch)), CString::Formatted("%d", c.filter));
        if (Ctrl(CLcdAiPage::kPoint, ch)) {
            EXPECT_EQ(Selection(page(), Ctrl(CLcdAiPage::kPoint, ch)), c.point < 4 ? c.point : -1);
        }
        if (Ctrl(CLcdAiPage::kSumFunc, ch)) {
            EXPECT_EQ(Selection(page(), Ctrl(CLcdAiPage::kSumFunc, ch)), c.sumfunc < 2 ? c.sumfunc : -1);
        }
        EXPECT_EQ(Text(page(), Ctrl(CLcdAiPage::kLow, ch)), CString::Formatted("%.6g", c.low));
        EXPECT_EQ(Text(page(), Ctrl(CLcdAiPage::kRange, ch)), CString::Formatted("%.6g", c.range));
        // One id decides for both bar edits: a page is taken to have the low and the high one
        // together or neither.
        if (Ctrl(CLcdAiPage::kBangLow, ch)) {
            EXPECT_EQ(Text(page(), Ctrl(CLcdAiPage::kBangLow, ch)), CString::Formatted("%.6g", c.banglow));
            EXPECT_EQ(Text(page(), Ctrl(CLcdAiPage::kBangRange, ch)), CString::Formatted("%.6g", c.bangrange));
        }
        EXPECT_EQ(Text(page(), Ctrl(CLcdAiPage::kCutoff, ch)), CString::Formatted("%.6g", c.cutoff));
    }

    Pages pages;
};

TEST_P(LcdInputPage, ReadSelectsEachChannelBeforeItsWindowAndShowsIt) {
    Load(false);
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads(GetParam().channels));
    // A read that succeeds says nothing; only a write reports its success in a box.
    EXPECT_TRUE(Boxes().empty());
    for (int i = 0; i < GetParam().channels; ++i) ExpectShown(i, Sample(i, false));
}

// Unknown codes included: what the page cannot show goes back as it came.
TEST_P(LcdInputPage, WriteCarriesTheSelectInsideOneRequestPerChannelAndRoundTrips) {
    Load(true);
    Read();
    ExpectShown(0, Sample(0, true));
    std::vector<Regs> before;
    // Taken before Clear() wipes the simulator. With the registers at zero, the final comparison
    // can only hold if the write really put the values back.
    for (int i = 0; i < GetParam().channels; ++i) before.push_back(Held(i));
    Clear();
    ClearRequests();
    Write();
    // The write checks the type again on its own, even right after a read that passed the same
    // check.
    std::vector<Pdu> want = {ModelCheckPdu(39)};
    for (int i = 0; i < GetParam().channels; ++i)
        want.push_back(WritePdu(i, WrittenBack(before[static_cast<size_t>(i)], layout())));
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int i = 0; i < GetParam().channels; ++i)
        EXPECT_EQ(Held(i), WrittenBack(before[static_cast<size_t>(i)], layout())) << "channel " << i + 1;
}

TEST_P(LcdInputPage, FailureInsideTheChannelLoopStopsItAndShowsWhatWasRead) {
    const int n = GetParam().channels;
    // The second channel where there is one, so that a good channel comes before the failing one.
    // The single-channel page can only fail at its first.
    const int failing = n > 1 ? 1 : 0;  // the window of the second channel
    Load(false);
    // function-3 requests: the model check, then one window per channel
    sim.InjectFault({sim::Fault::kException, 2, 50, 3, 1 + failing});
    Read();
    // The failing window request was still sent, hence failing + 1 channels, and nothing follows
    // it.
    EXPECT_EQ(Pdus(), ExpectedReads(failing + 1));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    for (int i = 0; i < failing; ++i) ExpectShown(i, Sample(i, false));
    // Channels the loop did not reach keep their initial state: no selection in the list and 0 in
    // the edits.
    for (int i = failing; i < n; ++i) {
        EXPECT_EQ(Selection(page(), Ctrl(CLcdAiPage::kSignal, i)), -1) << "channel " << i + 1;
        EXPECT_EQ(Text(page(), Ctrl(CLcdAiPage::kLow, i)), "0") << "channel " << i + 1;
    }

    // A full read, then a write whose request for the failing channel fails: the channels before
    // it are written, no later one is selected, and no success is reported.
    Read();
    Clear();
    ClearRequests();
    headless::ClearMessageBoxes();
    // Counts function 0x10 requests. A write sends one of them per channel and its type check uses
    // function 3, so skipping `failing` of them hits the intended channel.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, failing});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    // The type check, the channels before the failing one, and the failing request itself: three
    // requests when the second channel fails.
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(2 + failing));
    for (int i = 0; i < failing; ++i) EXPECT_EQ(Held(i), WrittenBack(Window(Sample(i, false), layout()), layout()));
    // Starts after the failing channel, whose own registers are not checked, because only the
    // reply was spoilt.
    for (int i = failing + 1; i < n; ++i) EXPECT_EQ(Held(i), Regs(kWin, 0)) << "channel " << i + 1;
}

TEST_P(LcdInputPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    // Any type but the page's own will do: GE00, or GA00 when the page itself belongs to GE00.
    sim.SetModel(IndexOf(GetParam().model == TypeId::GE00 ? TypeId::GA00 : TypeId::GE00));
    Load(false);
    Read();
    Write();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0], Boxes()[1]);
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
}

// Nothing was read, so the lists have no selection and the first one refuses. The type check has
// gone out by then, but no channel has been written.
TEST_P(LcdInputPage, ListWithNothingChosenStopsTheWrite) {
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择通道1信号类型"}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
}

TEST_P(LcdInputPage, FilterItsRegisterCannotHoldStopsTheWrite) {
    const int last = GetParam().channels - 1;
    Load(false);
    Read();
    ClearRequests();
    // Typed into the last channel on purpose. As no channel is written, the checks must cover all
    // of them before the first request goes out; checking inside the send loop would leave the
    // earlier channels changed.
    ASSERT_TRUE(headless::Type(page(), Ctrl(CLcdAiPage::kFilter, last), "300"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{CString::Formatted("通道%d滤波系数超出范围(0～255)", last + 1)}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
}

TEST_P(LcdInputPage, TextThatIsNotANumberEndsTheWrite) {
    Load(false);
    Read();
    Clear();
    ClearRequests();
    ASSERT_TRUE(headless::Type(page(), Ctrl(CLcdAiPage::kRange, 0), "1.2.3"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    EXPECT_EQ(Held(0), Regs(kWin, 0));
}

// The template and the description were written apart: every described control is there, of the
// kind its binding needs, no two controls share an id or a place, and the write button is 1023.
TEST_P(LcdInputPage, TemplateHoldsEveryDescribedControlWithoutOverlaps) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    auto find = [t](int id) { return pagetest::FindControl(*t, id); };
    const int bound = pagetest::ExpectBoundControls(page(), *t).bound;
    int perChannel = 0;
    // Counts the rows for which channel 0 has an id. The product below then requires the other
    // channels to have the same set: nine controls each on two channels make 18.
    for (int r = 0; r < CLcdAiPage::kRows; ++r) perChannel += Ctrl(static_cast<Row>(r), 0) != 0;
    EXPECT_EQ(bound, perChannel * GetParam().channels);

    const DlgControl* signal = find(Ctrl(CLcdAiPage::kSignal, 0));
    ASSERT_NE(signal, nullptr);
    // Fatal, because the next line indexes entry 22. The two list lengths are ordered differently:
    // code 22 is "4-20mA" in the list of 31 and "0-20mA" in the list of 32.
    ASSERT_EQ(static_cast<int>(signal->items.size()), GetParam().signalEntries);
    EXPECT_EQ(signal->items[22], GetParam().signalEntries == 31 ? "4-20mA" : "0-20mA");
    const DlgControl* unit = find(Ctrl(CLcdAiPage::kUnit, 0));
    ASSERT_NE(unit, nullptr);
    ASSERT_EQ(unit->items.size(), 49u);
    EXPECT_EQ(unit->items[10], GetParam().unit10);

    pagetest::ExpectReadWriteButtons(*t, 1023);
    EXPECT_EQ(find(1023)->kind, WndKind::Button);
    // The alarm and output pages write with button 1022. Here that id may exist, but only as
    // another kind of control.
    if (const DlgControl* c = find(1022)) {
        EXPECT_NE(c->kind, WndKind::Button);
    }
    pagetest::ExpectControlsApart(*t);
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// binds the name column of kCases.
std::string CaseName(const ::testing::TestParamInfo<AiCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Pages, LcdInputPage, ::testing::ValuesIn(kCases), CaseName);

// ---- single pages ------------------------------------------------------------------------------

class GE00Input : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::GE00);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::GE00), kSel));
        for (int i = 0; i < 2; ++i) sim.SetItemRegs(kSel, i, 41, Window(Sample(i, false), Layout::kStandard));
        Show(pages.pid);
        ClearRequests();
    }
    Pages pages;
};

TEST_F(GE00Input, ChosenEntriesAndTypedValuesGoToTheirChannel) {
    // Replaces the sample's 21, so the list must show what the instrument holds now. The write
    // below has to return it unchanged next to the edited values.
    sim.SetItemReg(kSel, 1, 41, 22);
    ASSERT_TRUE(headless::Click(pages.pid, 1087));
    EXPECT_EQ(Selection(pages.pid, 1257), 22);  // "4-20mA"
    ASSERT_TRUE(headless::Pick(pages.pid, 1254, 12));  // channel 1 unit "m3/h"
    ASSERT_TRUE(headless::Type(pages.pid, 1256, "1"));  // channel 1 low
    ASSERT_TRUE(headless::Type(pages.pid, 1199, "-0.5"));  // channel 2 bar high
    ASSERT_TRUE(headless::Click(pages.pid, 1023));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetItemReg(kSel, 0, 42), 12);
    EXPECT_EQ(sim.GetItemRegs(kSel, 0, 45, 2), (Regs{0x0000, 0x3F80}));
    // Registers 51 and 52 hold the second bar float in the standard layout; -0.5f is 0xBF000000,
    // low word first.
    EXPECT_EQ(sim.GetItemRegs(kSel, 1, 51, 2), (Regs{0x0000, 0xBF00}));
    EXPECT_EQ(sim.GetItemReg(kSel, 1, 41), 22);
}

TEST_F(GE00Input, FilterAndListsWithHighBytesReadTheLowByte) {
    sim.SetItemReg(kSel, 0, 41, 0x0105);  // "J"
    // The low byte 0x20 is the filter, 32; the high byte is dropped on reading and goes back as
    // zero.
    sim.SetItemReg(kSel, 0, 43, 0xFF20);
    ASSERT_TRUE(headless::Click(pages.pid, 1087));
    EXPECT_EQ(pages.pid.m_signal[0], 5);
    EXPECT_EQ(Text(pages.pid, 1255), "32");
    ASSERT_TRUE(headless::Click(pages.pid, 1023));
    EXPECT_EQ(sim.GetItemReg(kSel, 0, 41), 5);
    EXPECT_EQ(sim.GetItemReg(kSel, 0, 43), 32);
}

TEST_F(GE00Input, MembersOfTheFirstChannelReachableByFileKey) {
    ASSERT_TRUE(headless::Click(pages.pid, 1087));
    EXPECT_EQ(pages.pid.FindMember("signal").pInt, &pages.pid.m_signal[0]);
    EXPECT_EQ(pages.pid.FindMember("bangrange").pFloat, &pages.pid.m_bangrange[0]);
    // Exact equality is intended: the float travels as its two raw words, so no digit may be lost
    // on the way.
    EXPECT_EQ(*pages.pid.FindMember("cutoff").pFloat, Sample(0, false).cutoff);
}

}  // namespace
