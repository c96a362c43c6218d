// Rules of single pages of the simple flow meter and the batch controller:
// the compensation block's 28-register write and 59-byte reply carried whole
// on the serial line and on Modbus/TCP, the system page's fields without a
// control going back as read (their defaults before any read), and the
// alarm page leaving the register between its two blocks alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/flow/mfcalmdlg.h"
#include "pages/flow/mfs3compdlg.h"
#include "pages/flow/mfs3sysdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

enum class Link { kSerial, kTcp };

class SimpleFlowCompensationLinks : public PageSimTest, public ::testing::WithParamInterface<Link> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::NW60);
        if (GetParam() == Link::kTcp) UseTcpLink();
        Show(page);
        ClearRequests();
    }
    // Requests as received, framing and all.
    std::vector<Pdu> Frames() const { return sim.Requests(); }

    CMfs3CompDlg page;
};

TEST_P(SimpleFlowCompensationLinks, WholeBlockTravelsInOneReadAndOneWrite) {
    Regs block = {3, 5, 7};
    for (int s = 0; s < CMfs3CompDlg::kSegments; ++s) block = pagetest::Concat({block, pagetest::FloatRegs(1.0f + 0.5f * s)});
    block = pagetest::Concat({block, pagetest::FloatRegs(0.1013f), pagetest::FloatRegs(998.2f),
                              pagetest::FloatRegs(1.205f), {14, 11, 1}});
    ASSERT_EQ(block.size(), 28u);
    sim.SetRegs(200, block);
    // The reply spreads over several pieces; it still counts only whole.
    sim.InjectFault({sim::Fault::kSplit, 3, 20, 3, 1});
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FLOAT_EQ(page.m_fMeterK[7], 4.5f);
    EXPECT_EQ(page.m_nSqrtType, 1);  // the last register of the 59-byte reply
    EXPECT_EQ(Text(page, 1376), "1.205");

    sim.SetRegs(200, Regs(28, 0));
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetRegs(200, 28), block);
    const std::vector<Pdu> frames = Frames();
    ASSERT_EQ(frames.size(), 2u);
    const Pdu want = pagetest::WritePdu(200, block);
    ASSERT_EQ(want.size(), 62u);  // 63 with the address
    if (GetParam() == Link::kSerial) {
        EXPECT_EQ(frames[1].size(), 63u + 2u);
        EXPECT_EQ(Pdu(frames[1].begin() + 1, frames[1].end() - 2), want);
    } else {
        EXPECT_EQ(frames[1].size(), 6u + 63u);
        EXPECT_EQ(frames[1][4] * 256 + frames[1][5], 63);
        EXPECT_EQ(Pdu(frames[1].begin() + 7, frames[1].end()), want);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLinks, SimpleFlowCompensationLinks, ::testing::Values(Link::kSerial, Link::kTcp),
                         [](const auto& info) { return std::string(info.param == Link::kSerial ? "Serial" : "Tcp"); });

class SimpleFlowSystemHidden : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::NW60);
        Show(page);
        ClearRequests();
    }
    void ChooseShownLists() {
        for (int ctrl : {1303, 1308, 1310, 1309, 1307, 1320, 1321, 1311, 1313, 1314, 1315, 1316, 1317, 1318, 1319})
            ASSERT_TRUE(headless::Pick(page, ctrl, 1));
    }
    CMFs3SysDlg page;
};

TEST_F(SimpleFlowSystemHidden, BeforeAnyReadTheyGoOutAsTheirDefaults) {
    ChooseShownLists();
    sim.SetRegs(78, Regs(21, 0xABCD));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetRegs(78, 4), Regs(4, 0));                    // cold-junction trims
    EXPECT_EQ(sim.GetReg(84), 0x00FF);                            // printer
    EXPECT_EQ(sim.GetReg(85), 0);                                 // print interval
    EXPECT_EQ(sim.GetRegs(86, 4), Regs(4, 0x00FF));               // start time, alarm printing, record interval
    EXPECT_EQ(sim.GetRegs(95, 2), (Regs{0x1111, 0x1111}));        // "路1" on every line
}

TEST_F(SimpleFlowSystemHidden, AfterAReadTheyGoBackUnchangedWhateverIsEdited) {
    Regs block = pagetest::Concat({pagetest::FloatRegs(-0.25f), pagetest::FloatRegs(1.001f),
                                   {1, 3, 2, 0xFFFF, 23, 59, 1, 8, 0, 1, 2, 0, 1, 0x1234, 0x5678, 1, 0}});
    ASSERT_EQ(block.size(), 21u);
    sim.SetRegs(78, block);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_printint, 65535);
    EXPECT_EQ(page.m_startminute, 59);
    ASSERT_TRUE(headless::Type(page, 1302, "9"));
    ASSERT_TRUE(headless::Pick(page, 1303, 6));
    sim.SetRegs(78, Regs(21, 0xABCD));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    block[4] = 9;
    block[5] = 6;
    EXPECT_EQ(sim.GetRegs(78, 21), block);
}

class BatchAlarmPage : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::NW70);
        Show(page);
        ClearRequests();
    }
    MfcAlmDlg page;
};

TEST_F(BatchAlarmPage, LeavesTheRegisterBetweenItsBlocksAlone) {
    sim.SetRegs(61, {1, 2, 0, 0, 0, 0, 0xBEEF, 3, 3, 0, 0, 0, 0});
    ASSERT_TRUE(headless::Click(page, 1087));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(67), 0xBEEF);
    for (const Pdu& p : Pdus()) {
        const int start = p[1] * 256 + p[2], count = p[3] * 256 + p[4];
        EXPECT_TRUE(start + count <= 67 || start > 67) << "request at " << start;
    }
}

}  // namespace
