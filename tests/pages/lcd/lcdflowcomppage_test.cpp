// The LCD flow, heat and gas compensation pages against the simulator: one
// block read in one request and written in one (the gas page: two), the
// result read and never written, the fluid and signal packed into the model
// code, a failure between the gas page's two requests, and what stops a
// write.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/types/typeid.h"
#include "pages/lcd/lcdgascompdlg.h"
#include "pages/lcd/lcdllcompdlg.h"
#include "pages/lcd/lcdrlcompdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"

namespace {

using pagetest::Pdu;
using pagetest::Regs;

// All the tests here show their pages under this one type, so what differs between cases is the
// page and its data.
constexpr TypeId kModel = TypeId::GK00;

// Holds one object of each page. The tests tell the gas page from the others by comparing
// addresses with a member of this struct, so an accessor must return a reference to the member and
// not a copy.
struct Pages {
    CLcdLLCompDlg ll;
    CLcdRLCompDlg rl;
    CLcdGasCompDlg gas;
};

// One row per page. The expected frames and register contents are derived from these numbers, so a
// change to a page's register map belongs here and not in the test bodies.
struct CompCase {
    const char* name;
    CLcdFlowCompPage& (*page)(Pages&);
    // The block starts with the model code and ends with the result, a float in the last two
    // registers.
    int first, count;                       // the block read
    // Together the writes cover the block except its last two registers. For the gas page, 23
    // registers from 98 and 26 from 121 make 49 of the 51 read, and the split at 121 falls between
    // two floats.
    std::vector<std::pair<int, int>> writes;  // the blocks written, in order
    std::vector<int> lists;                  // low-byte list registers after the code, and their entries
    uint16_t code;                           // a model code the lists show
    // K values are floats of two registers, so K8 lies 16 above this: 101 + 16 = 117, or 103 + 16
    // = 119 on the gas page.
    int flowK0;                              // K0's register
};

CLcdFlowCompPage& Ll(Pages& p) { return p.ll; }
CLcdFlowCompPage& Rl(Pages& p) { return p.rl; }
CLcdFlowCompPage& Gas(Pages& p) { return p.gas; }

const std::vector<CompCase> kCases = {
    {"LcdLLComp", Ll, 96, 42, {{96, 40}}, {127}, 17, 101},
    {"LcdRLComp", Rl, 96, 42, {{96, 40}}, {127}, 3, 101},
    {"LcdGasComp", Gas, 98, 51, {{98, 23}, {121, 26}}, {137, 138}, 2, 103},
};

void PrintTo(const CompCase& c, std::ostream* os) { *os << c.name; }

class LcdCompPage : public PageSimTest, public ::testing::WithParamInterface<CompCase> {
protected:
    // The type is set before the page is shown. The log is cleared last, so a test sees just the
    // requests its own clicks cause.
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(kModel);
        Show(page());
        ClearRequests();
    }
    CLcdFlowCompPage& page() { return GetParam().page(pages); }
    bool IsList(int reg) const {
        for (int r : GetParam().lists)
            if (r == reg) return true;
        return false;
    }
    // The block: the code, lists holding 1, floats of their own elsewhere (the heat page's
    // registers 121..126 too, which it keeps).
    Regs Image() const {
        // Walks the block by register address: a list takes one register and a float two. A wrong
        // list address would shift the floats after it and the block would not end on the result.
        const CompCase& c = GetParam();
        Regs r;
        r.push_back(c.code);
        for (int reg = c.first + 1; reg < c.first + c.count;) {
            if (IsList(reg)) {
                r.push_back(1);
                ++reg;
            } else {
                // The value follows from the address, so a float stored in the wrong place is
                // noticed: register 97 gives 8.5 and register 136 gives 28. Halves are exact in
                // binary, which lets the tests compare with EXPECT_EQ.
                const Regs f = pagetest::FloatRegs(0.5f * static_cast<float>(reg) - 40.0f);
                r.insert(r.end(), f.begin(), f.end());
                reg += 2;
            }
        }
        return r;
    }
    // Start is an instrument address, not an index. For the gas page's second write, 121 - 98 = 23
    // is the first element taken, and 26 follow from there.
    Regs Part(const Regs& image, int start, int count) const {
        const auto from = image.begin() + (start - GetParam().first);
        return Regs(from, from + count);
    }
    // Fills the block with a pattern that the image does not use, so a register that a write
    // skipped can be told from one it wrote.
    void Clear() { sim.SetRegs(static_cast<uint16_t>(GetParam().first), Regs(static_cast<size_t>(GetParam().count), 0xABCD)); }
    Regs Held() const { return sim.GetRegs(static_cast<uint16_t>(GetParam().first), GetParam().count); }
    // A failed ASSERT inside a helper leaves the helper, not the test that called it, so the
    // test's later checks still run.
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1022)); }

    Pages pages;
};

TEST_P(LcdCompPage, ReadsTheBlockAndWritesAllButTheResult) {
    const CompCase& c = GetParam();
    const Regs image = Image();
    sim.SetRegs(static_cast<uint16_t>(c.first), image);
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ReadPdu(c.first, c.count)}));
    const float result = pagetest::FloatAt(image, c.count - 2);
    EXPECT_EQ(page().m_calcresult, result);
    EXPECT_EQ(Text(page(), CLcdFlowCompPage::kCalcResult), CString::Formatted("%.6g", result));
    EXPECT_EQ(Text(page(), CLcdFlowCompPage::kKCtrl[8]), CString::Formatted("%.6g", pagetest::FloatAt(image, c.flowK0 + 16 - c.first)));

    // The instrument's copy is wiped after the read, so matching contents afterwards can come just
    // from the write.
    Clear();
    ClearRequests();
    Write();
    std::vector<Pdu> want = {ModelCheckPdu(39)};
    for (auto [start, count] : c.writes) want.push_back(pagetest::WritePdu(start, Part(image, start, count)));
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    Regs held = image;
    held[held.size() - 2] = held[held.size() - 1] = 0xABCD;  // the result is never written
    EXPECT_EQ(Held(), held);
}

TEST_P(LcdCompPage, NothingChosenStopsTheWriteBeforeAnyRequest) {
    // No read came before, so the fluid list has no selection. The model check is still sent,
    // since it precedes the page's own checks, but no write frame follows it.
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择流体类型"}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
}

TEST_P(LcdCompPage, FailedReadChangesNothing) {
    sim.SetRegs(static_cast<uint16_t>(GetParam().first), Image());
    // The last two numbers aim the fault at function 3 and let one such request pass. The model
    // check is that one, so the block read gets the bad reply.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1});
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    EXPECT_EQ(page().m_fluid, -1);
    EXPECT_EQ(page().m_atmpress, 0.0f);
    EXPECT_EQ(Selection(page(), CLcdFlowCompPage::kSignal), -1);
}

TEST_P(LcdCompPage, TemplateHoldsEveryDescribedControl) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "补偿参数");
    // The lower limit keeps the test from passing when hardly any control is bound.
    EXPECT_GE(pagetest::ExpectBoundControls(page(), *t).bound, 20);
    pagetest::ExpectReadWriteButtons(*t);
    pagetest::LayoutRules rules;
    rules.groupsHold = true;
    pagetest::ExpectControlsApart(*t, rules);
}

INSTANTIATE_TEST_SUITE_P(Pages, LcdCompPage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the model code ------------------------------------------------------------------------

struct CodeCase {
    const char* name;
    CLcdFlowCompPage& (*page)(Pages&);
    uint16_t code;
    const char* fluid;   // entry shown; nullptr: none
    const char* signal;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class LcdCompModelCode : public PageSimTest, public ::testing::WithParamInterface<CodeCase> {
protected:
    Pages pages;
};

// Gives the text of the selected entry, or an empty string when the selection is -1 or past the
// end, which is how a missing fluid or signal is expected. The control must exist on the page.
CString Chosen(CWnd& page, int id) {
    const WndState* w = page.GetDlgItem(id)->m_hWnd;
    return w->curSel >= 0 && w->curSel < static_cast<int>(w->items.size()) ? w->items[static_cast<size_t>(w->curSel)] : CString();
}

TEST_P(LcdCompModelCode, CodeShowsItsFluidAndSignalAndGoesBackUnchanged) {
    const CodeCase& c = GetParam();
    UseModel(kModel);
    CLcdFlowCompPage& page = c.page(pages);
    Show(page);
    const int first = &page == &pages.gas ? 98 : 96;
    const int calc = &page == &pages.gas ? 138 : 127;
    sim.SetReg(static_cast<uint16_t>(first), c.code);
    // This address is a list register, so it receives a valid entry index before the read. The gas
    // page has a second one at 137.
    sim.SetReg(static_cast<uint16_t>(calc), 1);
    if (&page == &pages.gas) sim.SetReg(137, 0);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Chosen(page, CLcdFlowCompPage::kFluid), c.fluid ? c.fluid : "");
    EXPECT_EQ(Chosen(page, CLcdFlowCompPage::kSignal), c.signal ? c.signal : "");
    // Overwrites the code, so finding it again shows that the write stored it. This includes codes
    // whose signal has no list entry, such as 29, which must survive although the signal list is
    // blank.
    sim.SetReg(static_cast<uint16_t>(first), 0xEEEE);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(first)), c.code);
}

// On the flow page a nonzero code is the fluid entry plus seven times the signal entry: 17 = 3 + 2
// * 7 and 28 = 7 + 3 * 7. Code 29 = 1 + 4 * 7 needs a fifth signal, which the list lacks. The heat
// page's code is the signal entry plus 1, the gas page's the signal entry itself.
INSTANTIATE_TEST_SUITE_P(
    Codes, LcdCompModelCode,
    ::testing::Values(CodeCase{"FlowNoFlowSignal", Ll, 0, "非流量信号", "线性"},
                      CodeCase{"FlowSaturatedSteamSqrt", Ll, 17, "饱和蒸汽(压力)", "√差压"},
                      CodeCase{"FlowUncompensatedLinear", Ll, 7, "不补偿", "线性"},
                      CodeCase{"FlowLastPair", Ll, 28, "不补偿", "频率"},
                      CodeCase{"FlowSignalBeyondList", Ll, 29, "过热蒸汽", nullptr},
                      CodeCase{"HeatWaterLinear", Rl, 1, "热水", "线性"},
                      CodeCase{"HeatFrequency", Rl, 4, "热水", "频率"},
                      CodeCase{"HeatSignalBeyondList", Rl, 5, "热水", nullptr},
                      CodeCase{"GasFrequency", Gas, 3, "天然气", "频率"},
                      CodeCase{"GasSignalBeyondList", Gas, 4, "天然气", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

class LcdCompPages : public PageSimTest {
protected:
    Pages pages;
};

TEST_F(LcdCompPages, ChosenFluidAndSignalMakeTheCode) {
    UseModel(kModel);
    CLcdLLCompDlg& page = pages.ll;
    Show(page);
    sim.SetReg(127, 1);
    ASSERT_TRUE(headless::Click(page, 1087));
    struct Pick {
        int fluid, signal;
        uint16_t code;
    };
    // The opposite direction: 1 + 3 * 7 = 22. Fluid entry 0 gives code 0 whatever the signal, here
    // with signal entry 3 still chosen.
    for (const Pick& p : {Pick{3, 2, 17}, Pick{7, 0, 7}, Pick{1, 3, 22}, Pick{0, 3, 0}}) {
        SCOPED_TRACE(p.code);
        ASSERT_TRUE(headless::Pick(page, CLcdFlowCompPage::kFluid, p.fluid));
        ASSERT_TRUE(headless::Pick(page, CLcdFlowCompPage::kSignal, p.signal));
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(sim.GetReg(96), p.code);
    }
}

TEST_F(LcdCompPages, GasPageFailingAtItsSecondRequestKeepsTheFirstWrittenAndShowsNoSuccess) {
    UseModel(kModel);
    CLcdGasCompDlg& page = pages.gas;
    Show(page);
    sim.SetReg(98, 1);
    sim.SetReg(137, 1);
    sim.SetReg(138, 0);
    sim.SetFloat(99, 101.325f);
    sim.SetFloat(121, 50.0f);
    ASSERT_TRUE(headless::Click(page, 1087));
    // The page now holds 101.325 and 50 while the instrument holds zeros, so each register shows
    // whether its own write request arrived.
    sim.SetFloat(99, 0.0f);
    sim.SetFloat(121, 0.0f);
    ClearRequests();
    // One function 0x10 request passes and the next is refused with exception 3. Register 99
    // belongs to the first write and is restored; 121 belongs to the second and stays 0. The three
    // requests are the model check and both writes.
    sim.InjectFault({sim::Fault::kException, 3, 50, 0x10, 1});
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码3"}));
    EXPECT_EQ(Pdus().size(), 3u);
    EXPECT_FLOAT_EQ(sim.GetFloat(99), 101.325f);
    EXPECT_FLOAT_EQ(sim.GetFloat(121), 0.0f);
}

}  // namespace
