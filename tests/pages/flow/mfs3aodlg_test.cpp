// The simple flow meter's output page against the simulator: two outputs
// behind select register 67 with a six-register window, codes no list holds
// kept, a failure part-way, and a list with nothing chosen stopping the write.
#include <gtest/gtest.h>

#include <vector>

#include "core/types/typeid.h"
#include "pages/flow/mfs3aodlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;
using pagetest::Concat;
using pagetest::FloatRegs;

// Each of the two outputs has its own registers 68..73; the index written here, 0 or 1, decides
// which copy is reached.
constexpr uint16_t kSel = 67;

// Registers 68..73: input channel, output type, range low, range high.
const Regs kOutputs[2] = {
    Concat({{3, 3}, FloatRegs(0.0f), FloatRegs(1200.5f)}),  // "瞬时", "4～20mA"
    Concat({{4, 6}, FloatRegs(-10.0f), FloatRegs(10.0f)}),  // "瞬热", "0～10V"
};

class SimpleFlowOutputs : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::NW60);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::NW60), kSel));
        Show(page);
        ClearRequests();
    }
    void Load(const Regs (&outputs)[2]) {
        for (int o = 0; o < 2; ++o) sim.SetItemRegs(kSel, o, 68, outputs[o]);
    }
    // Filler that differs from both outputs, so untouched registers can be told from written ones.
    void ClearOutputs() {
        for (int o = 0; o < 2; ++o) sim.SetItemRegs(kSel, o, 68, Regs(6, 0xABCD));
    }
    Regs Stored(int o) const { return sim.GetItemRegs(kSel, o, 68, 6); }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }

    CMFs3AoDlg page;
};

TEST_F(SimpleFlowOutputs, ReadSelectsEachOutputAndWriteSendsEachWithItsIndex) {
    Load(kOutputs);
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), pagetest::SelectPdu(kSel, 0), ReadPdu(68, 6),
                                        pagetest::SelectPdu(kSel, 1), ReadPdu(68, 6)}));
    // Here the code equals the entry number: 1286 and 1287 show input channel codes 3 and 4, and
    // 1283 shows output 2's type code 6. 1291 is the upper range of output 1, 1292 the lower range
    // of output 2.
    EXPECT_EQ(Selection(page, 1286), 3);
    EXPECT_EQ(Selection(page, 1287), 4);
    EXPECT_EQ(Selection(page, 1283), 6);
    EXPECT_EQ(Text(page, 1291), "1200.5");
    EXPECT_EQ(Text(page, 1292), "-10");

    ClearOutputs();
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), pagetest::SelectWritePdu(kSel, 0, kOutputs[0]),
                                        pagetest::SelectWritePdu(kSel, 1, kOutputs[1])}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int o = 0; o < 2; ++o) EXPECT_EQ(Stored(o), kOutputs[o]);
}

// With five input entries and seven types, counted from 0, codes 5 and 7 are the first past the
// end; 200 and 0xFF lie far beyond. The write must pass although nothing is selected, because a
// code that was read counts, unlike a list left unchosen on a new page.
TEST_F(SimpleFlowOutputs, CodesNoListHoldsShowNothingAndGoBackUnchanged) {
    const Regs unknown[2] = {Concat({{5, 7}, FloatRegs(1.0f), FloatRegs(2.0f)}),
                             Concat({{200, 0xFF}, FloatRegs(3.0f), FloatRegs(4.0f)})};
    Load(unknown);
    Read();
    for (int ctrl : {1286, 1287, 1282, 1283}) EXPECT_EQ(Selection(page, ctrl), -1) << ctrl;
    ClearOutputs();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int o = 0; o < 2; ++o) EXPECT_EQ(Stored(o), unknown[o]);
}

TEST_F(SimpleFlowOutputs, FailureAtTheSecondOutputShowsTheFirst) {
    Load(kOutputs);
    // Two reads pass first, the model check and output 1's window; the third gets no answer, after
    // all five requests have been sent.
    sim.InjectFault({sim::Fault::kSilence, 0, 50, 3, 2});  // the second output's window
    Read();
    EXPECT_EQ(Pdus().size(), 5u);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"与仪表通讯超时"}));
    EXPECT_EQ(Selection(page, 1286), 3);
    EXPECT_EQ(Selection(page, 1287), -1);

    ClearOutputs();
    ClearRequests();
    headless::ClearMessageBoxes();
    // Output 2 was not loaded, so its lists have nothing chosen and would stop the write before
    // any output is sent. Output 1 keeps what it read and needs no pick.
    ASSERT_TRUE(headless::Pick(page, 1287, 0));
    ASSERT_TRUE(headless::Pick(page, 1283, 0));
    // Output 1's write goes through and output 2's is refused; what the first stored is not rolled
    // back.
    sim.InjectFault({sim::Fault::kException, 2, 50, 0x10, 1});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(Stored(0), kOutputs[0]);
    EXPECT_EQ(Stored(1), Regs(6, 0xABCD));
}

// On a page that has not been read, the first unchosen list is named in one box and the later ones
// are not reported.
TEST_F(SimpleFlowOutputs, ListWithNothingChosenStopsTheWrite) {
    ClearOutputs();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择输出1输入通道"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    EXPECT_EQ(Stored(0), Regs(6, 0xABCD));
}

TEST(SimpleFlowOutputTemplate, HoldsEveryDescribedControlWithoutOverlaps) {
    CMFs3AoDlg page;
    const DlgTemplate* t = FindDlgTemplate(CMFs3AoDlg::IDD);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "输出参数");
    // Two outputs with four controls each: input channel, type, range low and range high.
    EXPECT_EQ(pagetest::ExpectBoundControls(page, *t).bound, 8);
    pagetest::ExpectReadWriteButtons(*t, 1022);
    EXPECT_EQ(pagetest::FindControl(*t, 1287)->items.size(), 5u);
    EXPECT_EQ(pagetest::FindControl(*t, 1283)->items.size(), 7u);
    pagetest::ExpectControlsApart(*t);
}

}  // namespace
