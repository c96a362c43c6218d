// The input pages of the rail-mount family against the simulator, one case
// per model that shows them: the request sequence of a read and a write
// (select, then the block behind it, channel by channel), the values shown,
// round trips that leave the instrument's registers as they were (codes the
// lists do not hold included), a failure part-way, the 16-bit model check,
// and the checks that stop a write before it goes out.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/common/pagelink.h"
#include "pages/controller/bq30aicfgdlg.h"
#include "pages/controller/bq60aicfgdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

constexpr uint16_t kSelect = 40;  // select register; the block is 41 .. 51
constexpr uint16_t kModelReg = 39;

using pagetest::FloatHi;
using pagetest::FloatLo;

// The 11 registers of one input in block order.
Regs Input(int signal, int unit, int filter, int point, float low, float high, float cutoff, int tag) {
    return {static_cast<uint16_t>(signal), static_cast<uint16_t>(unit), static_cast<uint16_t>(filter),
            static_cast<uint16_t>(point),  FloatLo(low),  FloatHi(low),  FloatLo(high), FloatHi(high),
            FloatLo(cutoff),               FloatHi(cutoff), static_cast<uint16_t>(tag)};
}

const float kPi = 3.14159274f;  // more digits than an edit shows

// A test page: the regulator's page with the button state seen while its exchange runs.
class ProbedBq30 : public BQ30AiCfgDlg {
public:
    void DescribeExchange(CPagePlan& plan) override {
        plan.Call([this](CPageLink&) {
            lockedDuring = !GetDlgItem(1087)->IsWindowEnabled() && !GetDlgItem(1022)->IsWindowEnabled();
            return true;
        });
        BQ30AiCfgDlg::DescribeExchange(plan);
    }
    bool lockedDuring = false;
};

class ProbedBq60 : public BQ60AiCfgDlg {
public:
    void DescribeExchange(CPagePlan& plan) override {
        plan.Call([this](CPageLink&) {
            lockedDuring = !GetDlgItem(1087)->IsWindowEnabled() || !GetDlgItem(1023)->IsWindowEnabled();
            return true;
        });
        BQ60AiCfgDlg::DescribeExchange(plan);
    }
    bool lockedDuring = false;
};

struct Pages {
    ProbedBq30 bq30;
    ProbedBq60 bq60;
};

// What a control shows after reading the case's pattern: an edit's text, or a list's entry.
struct Shown {
    int ctrl;
    const char* text;  // nullptr: a list
    int selection;
};

// An operator's entry and the register it lands in.
struct Entry {
    int ctrl;
    const char* text;  // typed, or nullptr to pick `pick`
    int pick;
    int channel;  // 0-based
    uint16_t reg;
    Regs regs;  // from reg on
};

struct PageCase {
    const char* name;
    TypeId model;
    CRegPage& (*page)(Pages&);
    int channels;
    int writeButton;
    bool locksButtons;
    const char* mismatch;
    TypeId otherModel;
    Regs (*pattern)(int channel);
    std::vector<Shown> shown;
    std::vector<Entry> entries;
    int failingChannel;
    int rangeEdit;  // the range-high edit of channel 1
    int filterEdit;
    const char* filterRefusal;
    const char* firstUnchosen;
};

Regs Bq30Pattern(int k) {
    return Input(k == 2 ? 40 : k,            // channel 3: a code the list does not hold
                 k == 3 ? 60 : 3 * k,        // channel 4 likewise
                 10 + k, k == 4 ? 7 : k % 4,  // channel 5: no such decimal point
                 -1.5f - static_cast<float>(k), k == 0 ? kPi : 100.0f + static_cast<float>(k),
                 0.25f * static_cast<float>(k), k == 5 ? 12 : k % 7);
}

Regs Bq60Pattern(int k) {
    switch (k) {
    case 0: return Input(29, 1, 10, 2, -1.5f, kPi, 0.0f, 8);        // "PI", "Kgf", "瞬热"
    case 1: return Input(29, 0, 11, 3, -2.5f, 101.0f, 0.25f, 1);   // no "PI" here; "℃"
    default: return Input(30, 9, 12, 7, -3.5f, 102.0f, 0.5f, 15);  // "无"; unit, point, tag unknown
    }
}

const std::vector<Shown> kBq30Shown = {
    {1895, nullptr, 0},      // channel 1 signal "B"
    {1907, nullptr, -1},     // channel 3 signal code 40
    {1914, nullptr, -1},     // channel 4 unit code 60
    {1986, nullptr, 45},     // channel 16 unit "Hz"
    {1991, nullptr, 0},      // channel 1 decimal point
    {1995, nullptr, -1},     // channel 5 decimal point code 7
    {1359, nullptr, -1},     // channel 6 tag code 12
    {1369, nullptr, 1},      // channel 16 tag "温度"
    {1898, "-1.5", 0},       // channel 1 range low
    {1899, "3.14159", 0},    // channel 1 range high
    {1987, "25", 0},         // channel 16 filter
    {1918, "0.75", 0},       // channel 4 cut-off
};

const std::vector<Shown> kBq60Shown = {
    {1253, nullptr, 3},    // channel 1 code 29: "PI"
    {1257, nullptr, -1},   // channel 2 code 29: not in its list
    {1261, nullptr, 4},    // channel 3 code 30: "无"
    {1254, nullptr, 0},    // channel 1 unit code 1: "Kgf"
    {1258, nullptr, 0},    // channel 2 unit "℃"
    {1262, nullptr, -1},   // channel 3 unit code 9
    {1272, nullptr, 2},    // "2位"
    {1275, nullptr, -1},   // channel 3 decimal point code 7
    {2009, nullptr, 8},    // "瞬热"
    {2011, nullptr, -1},   // tag code 15
    {1256, "-1.5", 0},
    {1019, "3.14159", 0},
    {1259, "11", 0},
    {1190, "0.25", 0},
};

const std::vector<Entry> kBq30Entries = {
    {1904, "1", 0, 1, 45, {0x0000, 0x3F80}},  // channel 2 range low 1.0
    {1901, nullptr, 24, 1, 41, {24}},         // channel 2 "4-20mA"
    {1986, nullptr, 48, 15, 42, {48}},        // channel 16 "mm"
    {1369, nullptr, 0, 15, 51, {0}},          // channel 16 "16路"
    {1987, "255", 0, 15, 43, {255}},          // channel 16 filter
};

const std::vector<Entry> kBq60Entries = {
    {1253, nullptr, 3, 0, 41, {29}},  // channel 1 "PI"
    {1257, nullptr, 0, 1, 41, {14}},  // channel 2 "Pt100"
    {1261, nullptr, 3, 2, 41, {24}},  // channel 3 "4-20mA"
    {1254, nullptr, 22, 0, 42, {23}}, // channel 1 "Hz"
    {1262, nullptr, 7, 2, 42, {7}},   // channel 3 "bar"
    {1260, "1", 0, 1, 45, {0x0000, 0x3F80}},
};

const std::vector<PageCase> kCases = {
    {"Bq10", TypeId::BQ10, [](Pages& p) -> CRegPage& { return p.bq30; }, 16, 1022, true,
     "该仪表不是BQ10导轨多回路采集器", TypeId::BQ30,
     Bq30Pattern, kBq30Shown, kBq30Entries, 4, 1899, 1897, "输入通道1：滤波超出范围(0～255)",
     "请选择输入通道1：信号类型"},
    {"Bq30", TypeId::BQ30, [](Pages& p) -> CRegPage& { return p.bq30; }, 16, 1022, true,
     "该仪表不是BQ30导轨多回路调节仪", TypeId::BQ10,
     Bq30Pattern, kBq30Shown, kBq30Entries, 4, 1899, 1897, "输入通道1：滤波超出范围(0～255)",
     "请选择输入通道1：信号类型"},
    {"Bq60", TypeId::BQ60, [](Pages& p) -> CRegPage& { return p.bq60; }, 3, 1023, false,
     "该仪表不是BQ60导轨流量仪", TypeId::BQ30,
     Bq60Pattern, kBq60Shown, kBq60Entries, 1, 1019, 1255, "通道1：滤波系数超出范围(0～255)",
     "请选择通道1：信号类型"},
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

Pdu SelectPdu(int index) { return pagetest::SelectPdu(kSelect, index); }
Pdu BlockWritePdu(const Regs& regs) { return pagetest::WritePdu(41, regs); }

class BqInputPage : public PageSimTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(GetParam().model);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(GetParam().model), kSelect));
        Show(page());
        ClearRequests();
    }
    const PageCase& C() const { return GetParam(); }
    CRegPage& page() { return C().page(pages); }

    void Load(Regs (*pattern)(int)) {
        for (int k = 0; k < C().channels; ++k) sim.SetItemRegs(kSelect, k, 41, pattern(k));
    }
    void LoadPattern() { Load(C().pattern); }
    void ClearChannels() {
        for (int k = 0; k < C().channels; ++k) sim.SetItemRegs(kSelect, k, 41, Regs(11, 0));
    }
    Regs Channel(int k) const { return sim.GetItemRegs(kSelect, k, 41, 11); }
    std::vector<Pdu> ExpectedReads(int channels) const {
        std::vector<Pdu> out = {ModelCheckPdu(kModelReg)};
        for (int k = 0; k < channels; ++k) {
            out.push_back(SelectPdu(k));
            out.push_back(ReadPdu(41, 11));
        }
        return out;
    }
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), C().writeButton)); }
    bool LockedDuring() const {
        return C().model == TypeId::BQ60 ? pages.bq60.lockedDuring : pages.bq30.lockedDuring;
    }

    Pages pages;
};

TEST_P(BqInputPage, ReadSelectsEachChannelThenReadsItsBlock) {
    LoadPattern();
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads(C().channels));
    EXPECT_TRUE(Boxes().empty());  // no message after a read
}

TEST_P(BqInputPage, ReadShowsEachEncodingAndNothingChosenForUnknownCodes) {
    LoadPattern();
    Read();
    for (const Shown& s : C().shown) {
        SCOPED_TRACE(s.ctrl);
        if (s.text) {
            EXPECT_EQ(Text(page(), s.ctrl), s.text);
        } else {
            EXPECT_EQ(Selection(page(), s.ctrl), s.selection);
        }
    }
}

TEST_P(BqInputPage, WriteAfterReadSendsEveryChannelBackUnchanged) {
    LoadPattern();
    Read();
    ClearChannels();
    ClearRequests();
    Write();
    std::vector<Pdu> want = {ModelCheckPdu(kModelReg)};
    for (int k = 0; k < C().channels; ++k) {
        want.push_back(SelectPdu(k));
        want.push_back(BlockWritePdu(C().pattern(k)));
    }
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int k = 0; k < C().channels; ++k) EXPECT_EQ(Channel(k), C().pattern(k)) << "channel " << k + 1;
}

TEST_P(BqInputPage, EntriesGoOutAsTheInstrumentsCodes) {
    LoadPattern();
    Read();
    for (const Entry& e : C().entries) {
        if (e.text) {
            ASSERT_TRUE(headless::Type(page(), e.ctrl, e.text)) << e.ctrl;
        } else {
            ASSERT_TRUE(headless::Pick(page(), e.ctrl, e.pick)) << e.ctrl;
        }
    }
    ClearChannels();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (const Entry& e : C().entries) {
        SCOPED_TRACE(e.ctrl);
        EXPECT_EQ(sim.GetItemRegs(kSelect, e.channel, e.reg, static_cast<int>(e.regs.size())), e.regs);
    }
}

TEST_P(BqInputPage, FailurePartWayStopsAtThatChannel) {
    const int f = C().failingChannel;
    Load([](int) { return Input(1, 1, 1, 1, 1.0f, 1.0f, 1.0f, 1); });
    Read();
    LoadPattern();
    ClearRequests();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1 + f});  // the block read of channel f + 1
    Read();
    std::vector<Pdu> sent = ExpectedReads(f + 1);
    EXPECT_EQ(Pdus(), sent);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    // Channels before the failing one show what was read; it and the ones after keep the old values.
    const int rangeStep = C().model == TypeId::BQ60 ? 1 : 6;
    for (int k = 0; k < C().channels; ++k) {
        const CString shown = Text(page(), C().rangeEdit + rangeStep * k);
        if (k < f) {
            EXPECT_NE(shown, "1") << "channel " << k + 1;
        } else {
            EXPECT_EQ(shown, "1") << "channel " << k + 1;
        }
    }
    EXPECT_TRUE(page().GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page().GetDlgItem(C().writeButton)->IsWindowEnabled());

    // A write whose select of the same channel fails: the channels before it are written, no
    // success is shown, nothing goes out after the failure.
    Read();
    ClearChannels();
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 2 * f});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 2 * f + 1));
    for (int k = 0; k < C().channels; ++k) {
        if (k < f) {
            EXPECT_EQ(Channel(k), C().pattern(k)) << "channel " << k + 1;
        } else {
            EXPECT_EQ(Channel(k), Regs(11, 0)) << "channel " << k + 1;
        }
    }
}

TEST_P(BqInputPage, ButtonsLockedWhileTheExchangeRunsOnlyOnTheRegulatorsPage) {
    LoadPattern();
    Read();
    EXPECT_EQ(LockedDuring(), C().locksButtons);
    EXPECT_TRUE(page().GetDlgItem(1087)->IsWindowEnabled());
    Write();
    EXPECT_EQ(LockedDuring(), C().locksButtons);
    EXPECT_TRUE(page().GetDlgItem(C().writeButton)->IsWindowEnabled());
}

// The whole 16-bit id must match: an instrument whose id shares one byte with the selected
// type's is another type.
TEST_P(BqInputPage, ModelCheckComparesTheWhole16BitId) {
    const uint16_t id = sim::InstrumentSim::ModelIdValue(IndexOf(C().model));
    const uint16_t other = sim::InstrumentSim::ModelIdValue(IndexOf(C().otherModel));
    struct IdCase {
        uint16_t value;
        bool passes;
    };
    const IdCase ids[] = {{id, true},
                          {static_cast<uint16_t>(id & 0xFF), false},
                          {static_cast<uint16_t>((id >> 8) * 0x101), false},
                          {static_cast<uint16_t>(id | 0x1000), false},
                          {other, false}};
    LoadPattern();
    for (const IdCase& c : ids) {
        SCOPED_TRACE(c.value);
        sim.SetReg(kModelReg, c.value);
        ClearRequests();
        headless::ClearMessageBoxes();
        Read();
        Write();
        if (c.passes) {
            EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
            EXPECT_EQ(Pdus().size(), static_cast<size_t>(2 + 4 * C().channels));
        } else {
            EXPECT_EQ(Boxes(), (std::vector<CString>{C().mismatch, C().mismatch}));
            EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
            EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(kModelReg), ModelCheckPdu(kModelReg)}));
        }
    }
}

TEST_P(BqInputPage, ListWithNothingChosenStopsTheWrite) {
    Write();  // nothing read: every list shows nothing chosen
    EXPECT_EQ(Boxes(), (std::vector<CString>{C().firstUnchosen}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(kModelReg)}));
}

TEST_P(BqInputPage, ValueItsRegisterCannotHoldStopsTheWrite) {
    LoadPattern();
    Read();
    ClearChannels();
    ClearRequests();
    ASSERT_TRUE(headless::Type(page(), C().filterEdit, "256"));
    Write();
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, C().filterRefusal);
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(kModelReg)}));
    EXPECT_EQ(Channel(0), Regs(11, 0));
}

TEST_P(BqInputPage, TextThatIsNotANumberEndsTheWrite) {
    LoadPattern();
    Read();
    ClearRequests();
    ASSERT_TRUE(headless::Type(page(), C().rangeEdit, "1.2.3"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(kModelReg)}));
}

// The template and the description were written apart: every described control is there, of
// the kind its binding needs, and no two controls share an id or a place.
TEST_P(BqInputPage, TemplateHoldsEveryDescribedControlWithoutOverlaps) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "模拟输入");
    const pagetest::BoundCount n = pagetest::ExpectBoundControls(page(), *t);
    EXPECT_EQ(n.fields, 8 * C().channels);
    EXPECT_EQ(n.bound, n.fields);  // every field shows on a control
    pagetest::ExpectReadWriteButtons(*t, C().writeButton);
    pagetest::ExpectControlsApart(*t);
}

std::string CaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(RailMount, BqInputPage, ::testing::ValuesIn(kCases), CaseName);

// ---- the lists of the two pages ------------------------------------------------------------

std::vector<CString> Items(int page, int id) {
    const DlgTemplate* t = FindDlgTemplate(static_cast<UINT>(page));
    if (!t) return {};
    for (const DlgControl& c : t->controls)
        if (c.id == id) return c.items;
    return {};
}

TEST(BqInputLists, RegulatorRowsShareTheirListsButTheTagNamesTheRow) {
    BQ30AiCfgDlg page;  // registers the template
    for (int r = 0; r < 16; ++r) {
        SCOPED_TRACE(r);
        const std::vector<CString> tags = Items(404, 1354 + r);
        ASSERT_EQ(tags.size(), 7u);
        EXPECT_EQ(tags[0], CString::Formatted("%d路", r + 1));
        EXPECT_EQ(tags[6], "阀位");
        const std::vector<CString> signals = Items(404, 1895 + 6 * r);
        ASSERT_EQ(signals.size(), 34u);
        EXPECT_EQ(signals[24], "4-20mA");
        EXPECT_EQ(signals[33], "无");
        const std::vector<CString> units = Items(404, 1896 + 6 * r);
        ASSERT_EQ(units.size(), 49u);
        EXPECT_EQ(units[0], "℃");
        EXPECT_EQ(units[48], "mm");
        EXPECT_EQ(Items(404, 1991 + r), (std::vector<CString>{"无", "1位", "2位", "3位"}));
    }
}

TEST(BqInputLists, FlowComputerChannelsHaveListsOfTheirOwn) {
    BQ60AiCfgDlg page;
    EXPECT_EQ(Items(411, 1253), (std::vector<CString>{"0-20mA", "0-10mA", "4-20mA", "PI"}));
    for (int id : {1257, 1261})
        EXPECT_EQ(Items(411, id), (std::vector<CString>{"Pt100", "0-20mA", "0-10mA", "4-20mA", "无"}));
    const std::vector<CString> unit1 = Items(411, 1254);
    ASSERT_EQ(unit1.size(), 23u);
    EXPECT_EQ(unit1.front(), "Kgf");
    EXPECT_EQ(unit1.back(), "Hz");
    EXPECT_EQ(Items(411, 1258), (std::vector<CString>{"℃"}));
    EXPECT_EQ(Items(411, 1262).size(), 8u);
    for (int id : {2009, 2010, 2011}) {
        const std::vector<CString> tags = Items(411, id);
        ASSERT_EQ(tags.size(), 9u);
        EXPECT_EQ(tags.front(), "1路");
        EXPECT_EQ(tags.back(), "瞬热");
    }
    for (int id : {1272, 1274, 1275}) EXPECT_EQ(Items(411, id).front(), "0位");
}

}  // namespace
