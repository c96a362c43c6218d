/*
 * Checks shared by tests of pages that read and write register blocks. They fill the simulated
 * registers, run the page's Read and Write, and compare message boxes, requests sent and registers
 * left behind. Boxes and requests pile up until cleared, so a check that counts them after earlier
 * steps clears them first.
 */
#include "tests/support/blockpagechecks.h"

#include "platform/headless.h"
#include "platform/winapp.h"

namespace {

// The data exchange's own prompts, shown under the application's name.
bool IsExchangePrompt(const char* message) {
    return CString(message) == "请输入一个数字。" || CString(message) == "请输入一个整数。";
}

}  // namespace

void BlockPageChecks::ExpectSpotsReadAndWrittenBack(const std::vector<Spot>& spots) {
    ReadSpots(spots);
    // With the blocks cleared, the values found afterwards must come from the write and not from
    // the pattern read before.
    ClearBlocks();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    ExpectSpotsWritten(spots);
}

void BlockPageChecks::ExpectMismatchOnly(TypeArg otherModel, const char* mismatch) {
    sim.SetModel(otherModel);
    FillPattern();
    Read();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{mismatch, mismatch}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    // One model check for the read and one for the write: neither goes on to a block after the
    // mismatch.
    EXPECT_EQ(Pdus(), (std::vector<pagetest::Pdu>{ModelCheckPdu(ModelRegister()), ModelCheckPdu(ModelRegister())}));
}

void BlockPageChecks::ExpectRefusalsStopTheWrite(const std::vector<pagetest::Refusal>& refusals) {
    for (const pagetest::Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        FillPattern();
        Read();
        // Clearing the registers after the read lets the last expectation show that the refused
        // write left the first block alone.
        ClearBlocks();
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page(), r.ctrl, r.text));
        Write();
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, r.message);
        const CString caption = IsExchangePrompt(r.message) ? CString(AfxGetAppName()) : CString("错误");
        EXPECT_EQ(headless::MessageBoxes()[0].caption, caption);
        EXPECT_EQ(Pdus(), (std::vector<pagetest::Pdu>{ModelCheckPdu(ModelRegister())}));
        EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(PageBlocks().front().first)), ClearValue());
    }
}

void BlockPageChecks::ExpectUnchosenListStopsTheWrite(const char* message) {
    Write();
    ASSERT_EQ(Boxes(), (std::vector<CString>{message}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<pagetest::Pdu>{ModelCheckPdu(ModelRegister())}));
}

size_t BlockPageChecks::ExpectFailurePartWay(const Spot& first, sim::Fault::Kind writeFault, int param,
                                             const char* writeMessage) {
    // Fails the second block where there is one, so that a good block comes before the failure; a
    // page of one block fails on that.
    const size_t failing = PageBlocks().size() > 1 ? 1 : 0;
    FillPattern();
    sim.SetRegs(static_cast<uint16_t>(first.reg), first.regs);
    const CString before = first.shown ? Text(page(), first.ctrl) : CString();
    // The last value lets the model check and the blocks before the failing one pass. With two
    // blocks it is 2, and three requests are expected.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, static_cast<int>(1 + failing)});
    Read();
    std::vector<pagetest::Pdu> sent = ExpectedReads();
    sent.resize(2 + failing);
    EXPECT_EQ(Pdus(), sent);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    if (first.shown) {
        EXPECT_EQ(Text(page(), first.ctrl), before);
    } else {
        EXPECT_EQ(Selection(page(), first.ctrl), -1);
    }
    if (failing) ExpectMember(page().FindMember(first.key), first.member);  // decoded, not shown

    // A complete read loads the page again, so that the write below has values to send and stops
    // only at its own fault.
    Read();
    ClearBlocks();
    ClearRequests();
    headless::ClearMessageBoxes();
    // Only the good blocks are counted here, without the model check, as that is not a 0x10
    // request.
    sim.InjectFault({writeFault, param, 50, 0x10, static_cast<int>(failing)});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{writeMessage}));
    EXPECT_EQ(Pdus().size(), 2 + failing);
    // Blocks after the failing one must still be cleared, which shows that the write stopped
    // there. The failing block itself is not compared.
    for (size_t b = failing + 1; b < PageBlocks().size(); ++b) {
        const auto [start, count] = PageBlocks()[b];
        const std::vector<uint16_t> cleared(static_cast<size_t>(count), ClearValue());
        EXPECT_EQ(sim.GetRegs(static_cast<uint16_t>(start), count), cleared) << "block at " << start;
    }
    return failing;
}
