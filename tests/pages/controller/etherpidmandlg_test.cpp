// The board's manual-output page: one read and one write of 4988 .. 5017 on
// both links, the loops' state and self-tuning bits, a round trip that
// leaves the block as it was, failures, the checks before a write and the
// mismatch text.
#include <gtest/gtest.h>

#include <vector>

#include "core/types/typerow.h"
#include "pages/controller/etherpidmandlg.h"
#include "platform/headless.h"
#include "tests/pages/controller/etherpidfixture.h"

namespace {

using namespace etherpid;

// Outputs of loops 1..14, then the automatic bits and the self-tuning bits.
Regs Block(uint16_t autoBits, uint16_t tuneBits) {
    Regs r(30, 0);
    for (int m = 0; m < 14; ++m) PutFloat(r, static_cast<size_t>(2 * m), 12.5f * static_cast<float>(m) - 25.0f);
    r[28] = autoBits;
    r[29] = tuneBits;
    return r;
}

class EtherPidManPage : public EtherPidTest {
protected:
    void SetUp() override {
        EtherPidTest::SetUp();
        Show(page);
        ClearRequests();
    }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }

    CEtherPIDManDlg page;
};

TEST_P(EtherPidManPage, ReadSpreadsTheBitsOverTheLoopsAndWriteSendsTheBlockBackUnchanged) {
    sim.SetRegs(4988, Block(0x2001, 0x0003));
    Read();
    EXPECT_EQ(Requests(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(4988, 30)}));
    EXPECT_TRUE(Boxes().empty());
    for (int m = 0; m < 14; ++m) {
        EXPECT_EQ(page.m_nAutoMode[m], m == 0 || m == 13 ? 1 : 0) << "loop " << m + 1;
        EXPECT_EQ(page.m_nSelfTune[m], m < 2 ? 1 : 0) << "loop " << m + 1;
        EXPECT_FLOAT_EQ(page.m_fOutput[m], 12.5f * static_cast<float>(m) - 25.0f);
    }
    EXPECT_EQ(Selection(page, 1777), 1);  // loop 1 自动
    EXPECT_EQ(Selection(page, 1818), 1);  // loop 14 自动
    EXPECT_EQ(Selection(page, 1782), 0);  // loop 2 手动
    EXPECT_EQ(Selection(page, 1780), 1);  // loop 2 开启
    EXPECT_EQ(Selection(page, 1783), 0);  // loop 3 停止
    EXPECT_EQ(Text(page, 1778), "-25");
    EXPECT_EQ(Text(page, 1817), "137.5");

    sim.SetRegs(4988, Regs(30, 0xA5A5));
    ClearRequests();
    Write();
    EXPECT_EQ(Requests(), (std::vector<Pdu>{ModelCheckPdu(0), WritePdu(4988, Block(0x2001, 0x0003))}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetRegs(4988, 30), Block(0x2001, 0x0003));

    // The operator's choices, and bits 14 and 15 of the board ignored.
    sim.SetRegs(4988, Block(0xC000, 0xFFFF));
    ClearRequests();
    headless::ClearMessageBoxes();
    Read();
    EXPECT_EQ(page.m_nAutoMode[0], 0);
    ASSERT_TRUE(headless::Pick(page, 1782 + 3 * 4, 1));  // loop 6 自动
    ASSERT_TRUE(headless::Pick(page, 1779, 0));          // loop 1 停止
    ASSERT_TRUE(headless::Type(page, 1781, "55.5"));     // loop 2 output
    Write();
    Regs want = Block(0x0020, 0x3FFE);
    PutFloat(want, 2, 55.5f);
    EXPECT_EQ(sim.GetRegs(4988, 30), want);
}

INSTANTIATE_TEST_SUITE_P(BothLinks, EtherPidManPage, ::testing::Values(Link::kSerial, Link::kTcp), LinkName);

class EtherPidManSerial : public EtherPidManPage {};

TEST_P(EtherPidManSerial, FailuresKeepTheMembersAndClaimNoSuccess) {
    sim.SetRegs(4988, Block(0x0001, 0x0000));
    Read();
    ASSERT_TRUE(headless::Type(page, 1778, "7.5"));
    sim::Fault f;
    f.kind = sim::Fault::kException;
    f.param = 2;
    f.skip = 1;  // after the model check
    sim.InjectFault(f);
    sim.SetRegs(4988, Block(0x3FFF, 0x3FFF));
    ClearRequests();
    headless::ClearMessageBoxes();
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(page.m_nAutoMode[1], 0);
    EXPECT_EQ(Text(page, 1778), "-25");  // the controls show the members again

    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault(f);
    Write();
    EXPECT_EQ(Requests(), (std::vector<Pdu>{ModelCheckPdu(0), WritePdu(4988, Block(0x0001, 0x0000))}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
}

TEST_P(EtherPidManSerial, NothingChosenOrAnotherInstrumentSendsNothing) {
    Write();
    EXPECT_EQ(Requests(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "请选择回路1手自动状态");
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");

    sim.SetRegs(4988, Block(0x0001, 0x0000));
    sim.SetModel(IndexOf(TypeId::ZD00));
    for (int button : {1087, 1022}) {
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Click(page, button));
        EXPECT_EQ(Requests(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        EXPECT_EQ(Boxes(), (std::vector<CString>{TypeRowOf(TypeId::EtherPid).mismatch}));
    }
    EXPECT_EQ(page.m_nAutoMode[0], -1);
}

INSTANTIATE_TEST_SUITE_P(Serial, EtherPidManSerial, ::testing::Values(Link::kSerial), LinkName);

}  // namespace
