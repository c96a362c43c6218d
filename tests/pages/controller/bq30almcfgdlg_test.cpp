// The alarm, output and trim pages of the rail-mount family against the
// simulator, whose select register shows one item at a time. One table of
// cases, one per page and type: the requests of a read and of a write
// (select, then the block behind it, item by item), a round trip that leaves
// every item's registers as they were (codes the lists do not hold
// included), what the controls show, a failure part-way, the checks that
// stop a write, and the page templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/common/pagelink.h"
#include "pages/controller/bq30almcfgdlg.h"
#include "pages/controller/bq30aocfgdlg.h"
#include "pages/controller/bq30kbcfgdlg.h"
#include "pages/controller/bq60almcfgdlg.h"
#include "pages/controller/bq60aocfgdlg.h"
#include "pages/controller/bq60kbcfgdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;
using pagetest::FloatRegs;

constexpr int kModelReg = 39;

struct Pages {
    BQ30AlmCfgDlg alm30;
    BQ60AlmCfgDlg alm60;
    BQ30AoCfgDlg ao30;
    BQ60AoCfgDlg ao60;
    BQ30KbCfgDlg kb30;
    BQ60KbCfgDlg kb60;
};

// What a control shows after reading the case's pattern: an edit's text, or a list's entry.
struct Shown {
    int ctrl;
    const char* text;  // nullptr: a list
    int selection;
};

struct PageCase {
    const char* name;
    TypeId model;
    CRegPage& (*page)(Pages&);
    const char* caption;
    int sel;     // select register; the block follows it
    int window;  // registers of the block
    int items;
    bool locksButtons;
    Regs (*pattern)(int item);
    std::vector<Shown> shown;
    int failingItem;
    const char* firstUnchosen;  // a write before anything was read; nullptr: the page has no list
    int fields;                 // fields the template must show
};

Regs Concat(std::initializer_list<Regs> parts) { return pagetest::Concat(parts); }

// Alarms and outputs: two codes, two floats; every fifth item a code no list holds.
Regs ListPattern(int i, int codes1, int codes2) {
    const uint16_t c1 = static_cast<uint16_t>(i % 5 == 4 ? 200 : i % codes1);
    const uint16_t c2 = static_cast<uint16_t>(i % 5 == 3 ? 99 : (i + 1) % codes2);
    return Concat({{c1, c2}, FloatRegs(1.5f + static_cast<float>(i)), FloatRegs(-0.25f * static_cast<float>(i + 1))});
}
Regs Alm30Pattern(int i) { return ListPattern(i, 16, 11); }
Regs Alm60Pattern(int i) { return ListPattern(i, 5, 5); }
Regs Ao30Pattern(int i) { return ListPattern(i, 16, 7); }
Regs Ao60Pattern(int i) { return ListPattern(i, 5, 7); }
Regs TrimPattern(int i) { return Concat({FloatRegs(0.125f * static_cast<float>(i)), FloatRegs(1.0f + 0.01f * static_cast<float>(i))}); }

const std::vector<PageCase> kCases = {
    {"Bq10Alarms", TypeId::BQ10, [](Pages& p) -> CRegPage& { return p.alm30; },
     "报警参数", 60, 6, 16, true, Alm30Pattern,
     {{1992, nullptr, 0}, {1994, nullptr, 1}, {1995, "1.5", 0}, {1996, "-0.25", 0}, {2000 + 4 * 2, nullptr, -1},
      {1997 + 4 * 2, nullptr, -1}, {1999 + 4 * 14, "-4", 0}},
     5, "请选择输出通道1：输入通道", 64},
    {"Bq30Alarms", TypeId::BQ30, [](Pages& p) -> CRegPage& { return p.alm30; },
     "报警参数", 60, 6, 16, true, Alm30Pattern,
     {{1993, nullptr, 1}, {1997, nullptr, 2}, {1998, "2.5", 0}}, 9, "请选择输出通道1：输入通道", 64},
    {"Bq60Alarms", TypeId::BQ60, [](Pages& p) -> CRegPage& { return p.alm60; },
     "报警参数", 60, 6, 3, false, Alm60Pattern,
     {{1257, nullptr, 0}, {1265, nullptr, 3}, {1271, "3.5", 0}, {1277, "-0.75", 0}}, 1, "请选择触点1：输入通道", 12},
    {"Bq10Outputs", TypeId::BQ10, [](Pages& p) -> CRegPage& { return p.ao30; },
     "模拟输出", 70, 6, 16, true, Ao30Pattern,
     {{1992, nullptr, 0}, {1994, nullptr, 1}, {1995, "1.5", 0}, {1996, "-0.25", 0}, {2008, nullptr, -1}, {1998, "2.5", 0}}, 3,
     "请选择输出通道1：输入通道", 64},
    {"Bq30Outputs", TypeId::BQ30, [](Pages& p) -> CRegPage& { return p.ao30; },
     "模拟输出", 70, 6, 16, true, Ao30Pattern,
     {{2004, nullptr, 3}, {2005, nullptr, -1}, {1999, "-0.5", 0}}, 12, "请选择输出通道1：输入通道", 64},
    {"Bq60Outputs", TypeId::BQ60, [](Pages& p) -> CRegPage& { return p.ao60; },
     "模拟输出", 70, 6, 4, false, Ao60Pattern,
     {{1289, nullptr, 3}, {1285, nullptr, -1}, {1296, "4.5", 0}, {1297, "-1", 0}}, 2, "请选择输出1：输入通道", 16},
    {"Bq10Trims", TypeId::BQ10, [](Pages& p) -> CRegPage& { return p.kb30; },
     "校对参数", 80, 4, 32, true, TrimPattern,
     // input 1 zero and ratio, output 1 (index 16), output 16 (index 31)
     {{2004, "0", 0}, {2003, "1", 0}, {2001, "2", 0}, {1997, "1.16", 0}, {2056, "3.875", 0}, {2055, "1.31", 0}}, 20,
     nullptr, 64},
    {"Bq30Trims", TypeId::BQ30, [](Pages& p) -> CRegPage& { return p.kb30; },
     "校对参数", 80, 4, 32, true, TrimPattern,
     {{2060, "1.875", 0}}, 3, nullptr, 64},
    {"Bq60Trims", TypeId::BQ60, [](Pages& p) -> CRegPage& { return p.kb60; },
     "校对参数", 80, 4, 7, false, TrimPattern,
     // input 3 (index 2), output 1 (index 3), output 4 (index 6)
     {{2011, "0.25", 0}, {2010, "1.02", 0}, {2001, "0.375", 0}, {1997, "1.03", 0}, {2009, "0.75", 0}}, 4, nullptr,
     14},
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class BqSelectPage : public PageSimTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(C().model);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(C().model), static_cast<uint16_t>(C().sel)));
        Show(page());
        ClearRequests();
    }
    const PageCase& C() const { return GetParam(); }
    CRegPage& page() { return C().page(pages); }
    int First() const { return C().sel + 1; }

    void Load(Regs (*pattern)(int)) {
        for (int i = 0; i < C().items; ++i) sim.SetItemRegs(static_cast<uint16_t>(C().sel), i, static_cast<uint16_t>(First()), pattern(i));
    }
    void ClearItems() { Load([](int) { return Regs(6, 0); }); }
    Regs Item(int i) const {
        return sim.GetItemRegs(static_cast<uint16_t>(C().sel), i, static_cast<uint16_t>(First()), C().window);
    }
    std::vector<Pdu> ExpectedReads(int items) const {
        std::vector<Pdu> out = {ModelCheckPdu(kModelReg)};
        for (int i = 0; i < items; ++i) {
            out.push_back(pagetest::SelectPdu(C().sel, i));
            out.push_back(ReadPdu(First(), C().window));
        }
        return out;
    }
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1022)); }

    Pages pages;
};

TEST_P(BqSelectPage, ReadThenWriteBackLeavesEveryItemAsItWas) {
    Load(C().pattern);
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads(C().items));
    EXPECT_TRUE(Boxes().empty());
    for (const Shown& s : C().shown) {
        SCOPED_TRACE(s.ctrl);
        if (s.text) {
            EXPECT_EQ(Text(page(), s.ctrl), s.text);
        } else {
            EXPECT_EQ(Selection(page(), s.ctrl), s.selection);
        }
    }

    ClearItems();
    ClearRequests();
    Write();
    std::vector<Pdu> want = {ModelCheckPdu(kModelReg)};
    for (int i = 0; i < C().items; ++i) {
        want.push_back(pagetest::SelectPdu(C().sel, i));
        want.push_back(pagetest::WritePdu(First(), C().pattern(i)));
    }
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int i = 0; i < C().items; ++i) EXPECT_EQ(Item(i), C().pattern(i)) << "item " << i;
}

TEST_P(BqSelectPage, FailurePartWayStopsAtThatItem) {
    const int f = C().failingItem;
    Load(C().pattern);
    sim.InjectFault({sim::Fault::kSilence, 0, 50, 3, 1 + f});  // the block read of item f
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads(f + 1));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"与仪表通讯超时"}));
    EXPECT_TRUE(page().GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page().GetDlgItem(1022)->IsWindowEnabled());

    // Read again whole, then a write whose select of item f fails: the items before it are
    // written, nothing goes out after the failure and no success is shown.
    Read();
    ClearItems();
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, 2 * f});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 2 * f + 1));
    for (int i = 0; i < C().items; ++i)
        EXPECT_EQ(Item(i), i < f ? C().pattern(i) : Regs(static_cast<size_t>(C().window), 0)) << "item " << i;
}

TEST_P(BqSelectPage, WriteBeforeAnythingWasReadAsksForAChoiceOrSendsTheDefaults) {
    Write();
    if (C().firstUnchosen) {
        EXPECT_EQ(Boxes(), (std::vector<CString>{C().firstUnchosen}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(kModelReg)}));
    } else {
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 2 * C().items));
    }
}

TEST_P(BqSelectPage, TextThatIsNotANumberOrAWrongModelSendsNothing) {
    Load(C().pattern);
    Read();
    ClearRequests();
    const int edit = C().shown.back().ctrl;  // every table ends with an edit
    ASSERT_TRUE(headless::Type(page(), edit, "1,5"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(kModelReg)}));

    sim.SetReg(kModelReg, static_cast<uint16_t>(sim::InstrumentSim::ModelIdValue(IndexOf(C().model)) & 0xFF));
    ClearRequests();
    headless::ClearMessageBoxes();
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(kModelReg)}));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Left(10), "该仪表不是");
}

TEST_P(BqSelectPage, TemplateHoldsEveryDescribedControlWithoutOverlaps) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, C().caption);
    const pagetest::BoundCount n = pagetest::ExpectBoundControls(page(), *t);
    EXPECT_EQ(n.fields, C().fields);
    EXPECT_EQ(n.bound, n.fields);
    pagetest::ExpectReadWriteButtons(*t);
    pagetest::ExpectControlsApart(*t);
    EXPECT_LE(t->cx * kPixelsPerDlgUnit, 1240);
    EXPECT_LE(t->cy * kPixelsPerDlgUnit, 740);
}

std::string CaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(RailMount, BqSelectPage, ::testing::ValuesIn(kCases), CaseName);

// ---- what differs between the pages ----------------------------------------------------------

class BqOutputSources : public PageSimTest {
protected:
    // The regulator's outputs also carry its set points and PID output; the acquisition
    // unit's only its inputs.
    void ExpectSources(TypeId model, int entries, const char* last) {
        UseModel(model);
        Show(page);
        for (int k = 0; k < 16; ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(page.m_cbSource[k].GetCount(), entries);
            CString text;
            page.m_cbSource[k].GetLBText(entries - 1, text);
            EXPECT_EQ(text, last);
        }
    }
    BQ30AoCfgDlg page;
};

TEST_F(BqOutputSources, AcquisitionUnitOffersItsInputs) { ExpectSources(TypeId::BQ10, 16, "通道16"); }
TEST_F(BqOutputSources, RegulatorAddsSetPointsAndThePidOutput) { ExpectSources(TypeId::BQ30, 33, "PID输出"); }

class BqTrimOrder : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::BQ60);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::BQ60), 80));
        Show(page);
        ClearRequests();
    }
    BQ60KbCfgDlg page;
};

// Inputs first, then outputs, in one select range; the fourth input element has no input.
TEST_F(BqTrimOrder, FlowComputerSendsSevenTrimsAndNeverItsFourthInputElement) {
    page.m_k[3] = 77.0f;
    page.m_b[3] = 77.0f;
    ASSERT_TRUE(headless::Type(page, 2003, "2"));  // input 1 ratio
    ASSERT_TRUE(headless::Type(page, 2009, "-4"));  // output 4 zero
    ASSERT_TRUE(headless::Click(page, 1022));
    std::vector<int> selects;
    for (const Pdu& p : Pdus())
        if (p.size() == 8 && p[2] == 80) selects.push_back(p[7]);
    EXPECT_EQ(selects, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sim.GetItemRegs(80, 0, 81, 4), Concat({FloatRegs(0.0f), FloatRegs(2.0f)}));
    EXPECT_EQ(sim.GetItemRegs(80, 6, 81, 4), Concat({FloatRegs(-4.0f), FloatRegs(0.0f)}));
    for (int i = 0; i < 7; ++i) EXPECT_NE(sim.GetItemRegs(80, i, 81, 4), Concat({FloatRegs(77.0f), FloatRegs(77.0f)}));
}

}  // namespace
