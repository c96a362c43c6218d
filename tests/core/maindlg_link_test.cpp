// The request service against the instrument simulator, on the serial link
// (pseudo-terminal behind data/dev/COM1) and on Modbus/TCP (loopback).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "core/types/typeid.h"
#include "linkfixture.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "tests/sim/instrumentsim.h"

namespace {

// Selects the transport of one parameterised run; SetUp, WaitInput and the tests that differ by
// link branch on it.
enum class Link { kSerial, kTcp };

// Supplies the suffix of each instantiated test's name; gtest accepts only letters, digits and
// underscores there.
std::string LinkName(const ::testing::TestParamInfo<Link>& info) {
    return info.param == Link::kSerial ? "Serial" : "Tcp";
}

// Each test runs against a live simulator with one link already open, so a test body starts
// directly with an exchange. The simulator holds the registers and injects faults; dlg is the side
// under test.
class TransactTest : public WorkDirTest, public ::testing::WithParamInterface<Link> {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        headless::Install();
        sim.SetModel(IndexOf(TypeId::RD00));
        if (GetParam() == Link::kSerial) {
            // The order matters: the pseudo-terminal must exist before COM1 can be linked to it,
            // and the link must be there before the port is opened.
            ASSERT_FALSE(sim.StartPty().empty());
            ASSERT_TRUE(sim.LinkCom(1, "data"));
            ASSERT_TRUE(dlg.m_comm[0].Open("COM1", 115200, 0, 0));
            dlg.m_nCommType = 0;
        } else {
            // The simulator picks the loopback address and returns it; an empty string means that
            // none could be used.
            std::string ip = sim.StartTcpAnyLoopback(502);
            ASSERT_FALSE(ip.empty());
            in_addr a;
            ASSERT_EQ(inet_pton(AF_INET, ip.c_str(), &a), 1);
            dlg.m_dwIp = ntohl(a.s_addr);
            dlg.m_tcp.Connect(dlg.m_dwIp, 502);
            ASSERT_EQ(dlg.m_tcp.m_bConnected, 1);
            dlg.m_nCommType = 1;
        }
    }
    // Runs even when an ASSERT stopped SetUp halfway, and closes both links whichever one was
    // chosen. Stop and Close therefore have to accept something that was not started or opened.
    void TearDown() override {
        sim.Stop();
        dlg.m_comm[0].Close();
        dlg.m_tcp.Close();
        WorkDirTest::TearDown();
    }

    // Function 3: count registers from first; reply in buf.
    BOOL Read(int first, int count, BYTE* buf) {
        // buf[0] is left alone because Transact puts the instrument's address there.
        buf[1] = 0x03;
        buf[2] = static_cast<BYTE>(first >> 8);
        buf[3] = static_cast<BYTE>(first & 0xFF);
        buf[4] = 0;
        buf[5] = static_cast<BYTE>(count);
        // The second argument is the expected reply length and the third the request length, both
        // without CRC or TCP header. A reply has address, function, byte count and two bytes per
        // register: 4 registers give 3 + 8 = 11. The reply overwrites the request, so buf must
        // have room for the longer of the two.
        return dlg.Transact(buf, 3 + 2 * count, 6, 0);
    }
    // For tests that care only whether the exchange succeeds; the register's value is thrown away.
    BOOL ReadOne(int reg) {
        BYTE buf[16] = {};
        return Read(reg, 1, buf);
    }
    std::vector<CString> Boxes() const { return headless::MessageBoxTexts(); }
    // Waits until bytes wait on the link, so a test knows a stale reply is there.
    bool WaitInput() const {
        // POLLIN also reports the end of the stream, which lets the hang-up test wait for the
        // peer's close in the same way.
        struct pollfd pfd = {GetParam() == Link::kSerial ? dlg.m_comm[0].m_hComm : dlg.m_tcp.m_socket, POLLIN, 0};
        return WaitForFds(&pfd, 1, 5000) == 1;
    }

    sim::InstrumentSim sim{IndexOf(TypeId::RD00), 1};
    CMainDlg dlg;
};

TEST_P(TransactTest, ReadsAndWritesRegistersWithAWordSwappedFloat) {
    std::vector<uint16_t> regs;
    // Every register gets its own value, so a shifted reply shows. The last one, i = 30, is 0x1000
    // + 0x1E1E = 0x2E1E.
    for (int i = 0; i < 31; ++i) regs.push_back(static_cast<uint16_t>(0x1000 + i * 0x0101));
    sim.SetRegs(100, regs);
    // A float takes two registers, so this replaces 110 and 111 of the pattern; the checks of 100
    // and 130 stay valid.
    sim.SetFloat(110, -123.456f);

    BYTE buf[80] = {};
    ASSERT_TRUE(Read(100, 31, buf));
    EXPECT_EQ(buf[0], 1);
    EXPECT_EQ(buf[1], 0x03);
    EXPECT_EQ(buf[2], 62);
    EXPECT_EQ(numcodec::GetBE16(buf + 3), 0x1000);
    EXPECT_EQ(numcodec::GetBE16(buf + 3 + 2 * 30), 0x1000 + 30 * 0x0101);
    float f;
    // Register 110 is the eleventh one read, so its data start 2 * 10 bytes after the three
    // leading reply bytes.
    numcodec::SwapWordBytes(buf + 3 + 2 * 10, &f);
    EXPECT_EQ(f, -123.456f);

    // Function 16: 31 registers, a float among them.
    BYTE req[80] = {0, 0x10, 0, 200, 0, 31, 62};
    // Register 200 + i gets -i; negative values check that all 16 bits arrive, as -30 must read
    // back as 0xFFE2.
    for (int i = 0; i < 31; ++i) numcodec::PutBE16(req + 7 + 2 * i, static_cast<short>(-i));
    const float g = 1.0f / 3.0f;
    // Replaces the values for i = 4 and 5, registers 204 and 205. One third is 0x3EAAAAAB, whose
    // halves differ, so words in the wrong order would read back as another number.
    numcodec::SwapWordBytes(&g, req + 7 + 2 * 4);
    ASSERT_TRUE(dlg.Transact(req, 6, 7 + 62, 0));
    // The same buffer now holds the six-byte reply, which repeats the start register and the count
    // instead of the data.
    EXPECT_EQ(req[1], 0x10);
    EXPECT_EQ(numcodec::GetBE16(req + 2), 200);
    EXPECT_EQ(numcodec::GetBE16(req + 4), 31);
    EXPECT_EQ(sim.GetReg(200), 0);
    EXPECT_EQ(sim.GetReg(230), static_cast<uint16_t>(-30));
    EXPECT_EQ(sim.GetFloat(204), g);
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(TransactTest, OnlyTheLowByteOfTheAddressGoesOut) {
    // 257 is 0x0101, so its low byte is 1, the address the simulator answers to.
    dlg.m_nAddress = 257;
    ASSERT_TRUE(ReadOne(29));
    std::vector<uint8_t> req = sim.LastRequest();
    ASSERT_FALSE(req.empty());
    // On TCP six bytes precede the address: transaction id, protocol and length, two bytes each.
    EXPECT_EQ(req[GetParam() == Link::kSerial ? 0 : 6], 1);
}

TEST_P(TransactTest, RequestFraming) {
    // 0xAA stands where the address goes and must be replaced before sending. Two exchanges
    // follow, because the step between transaction ids shows only in a pair.
    BYTE buf[16] = {0xAA, 0x03, 0x00, 0x1D, 0x00, 0x01};
    ASSERT_TRUE(dlg.Transact(buf, 5, 6, 0));
    buf[1] = 0x03;  // the reply stands in the buffer now
    buf[2] = 0x00;
    buf[3] = 0x1D;
    buf[4] = 0x00;
    buf[5] = 0x01;
    ASSERT_TRUE(dlg.Transact(buf, 5, 6, 0));
    std::vector<std::vector<uint8_t>> log = sim.Requests();
    ASSERT_EQ(log.size(), 2u);
    if (GetParam() == Link::kSerial) {
        // The known CRC of this frame, low byte first.
        EXPECT_EQ(log[1], (std::vector<uint8_t>{0x01, 0x03, 0x00, 0x1D, 0x00, 0x01, 0x14, 0x0C}));
    } else {
        // Transaction ids count up; protocol 0; length of address, function and data.
        const uint16_t id0 = static_cast<uint16_t>(log[0][0] << 8 | log[0][1]);
        // The casts carry into the high byte and wrap as a 16-bit id does: 0x00FF is followed by
        // 01 00, and 0xFFFF by 00 00.
        EXPECT_EQ(log[1], (std::vector<uint8_t>{static_cast<uint8_t>((id0 + 1) >> 8), static_cast<uint8_t>(id0 + 1),
                                                0, 0, 0, 6, 0x01, 0x03, 0x00, 0x1D, 0x00, 0x01}));
    }
}

// One fault and the box text it must raise on each link; the two differ where only one protocol
// can notice the fault or where the links report it differently.
struct FaultCase {
    const char* what;
    sim::Fault fault;
    const char* serialBox;  // nullptr: the exchange succeeds
    const char* tcpBox;
};

// The read under test expects 11 bytes before the CRC, so every truncation here leaves it
// incomplete. On the serial line one or two bytes count as a timeout and four or more as bad data,
// while TCP reports both alike. TCP frames carry no CRC and serial frames no transaction id, hence
// the nullptr in those two rows.
const FaultCase kFaultCases[] = {
    {"silence", {sim::Fault::kSilence}, "与仪表通讯超时", "接收数据错误"},
    {"one byte", {sim::Fault::kTruncate, 1}, "与仪表通讯超时", "接收数据错误"},
    {"two bytes", {sim::Fault::kTruncate, 2}, "与仪表通讯超时", "接收数据错误"},
    {"four bytes", {sim::Fault::kTruncate, 4}, "接收数据错误", "接收数据错误"},
    {"cut short", {sim::Fault::kTruncate, 9}, "接收数据错误", "接收数据错误"},
    {"bad crc", {sim::Fault::kBadCrc}, "CRC校验错", nullptr},
    {"exception", {sim::Fault::kException, 2}, "仪表返回异常码2", "仪表返回异常码2"},
    {"exception 4", {sim::Fault::kException, 4}, "仪表返回异常码4", "仪表返回异常码4"},
    {"other address", {sim::Fault::kWrongAddress}, "接收数据错误", "接收数据错误"},
    {"other function", {sim::Fault::kWrongFunction}, "接收数据错误", "接收数据错误"},
    {"other transaction", {sim::Fault::kWrongTransaction}, nullptr, "接收数据错误"},
    {"delayed", {sim::Fault::kDelay, 400}, nullptr, nullptr},
    {"in pieces", {sim::Fault::kSplit, 3, 20}, nullptr, nullptr},
};

TEST_P(TransactTest, EveryFaultShowsItsBoxAndFails) {
    const bool serial = GetParam() == Link::kSerial;
    // The data bytes run from 01 to 08, so buf[3] and buf[10] are the first and last byte of a
    // complete reply.
    sim.SetRegs(40, {0x0102, 0x0304, 0x0506, 0x0708});
    for (const FaultCase& c : kFaultCases) {
        SCOPED_TRACE(c.what);
        headless::ClearMessageBoxes();
        // Leftovers of the previous round go first: a fault still set, or output still on its way,
        // would otherwise disturb this exchange. The new fault is set only after that.
        sim.ClearFaults();
        sim.WaitOutputDrained();
        sim.InjectFault(c.fault);
        BYTE buf[32] = {};
        const char* box = serial ? c.serialBox : c.tcpBox;
        BOOL ok = Read(40, 4, buf);
        if (box == nullptr) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(buf[3], 0x01);
            EXPECT_EQ(buf[10], 0x08);
            continue;
        }
        EXPECT_FALSE(ok);
        // ASSERT rather than EXPECT, since the next line reads element 0. Exactly one box also
        // rules out a second message for the same failure.
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        const headless::MessageBoxRecord& r = headless::MessageBoxes()[0];
        EXPECT_EQ(r.text, CString(box));
        EXPECT_EQ(r.caption, CString("错误"));
        EXPECT_EQ(r.Icon(), MB_ICONERROR);
        EXPECT_EQ(r.Buttons(), MB_OK);
    }
    // The link still works after every fault.
    sim.ClearFaults();
    sim.WaitOutputDrained();
    headless::ClearMessageBoxes();
    EXPECT_TRUE(ReadOne(40));
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(TransactTest, ARegisterTheInstrumentDoesNotHoldIsAnException) {
    // Registers 300 to 309 are taken away and 305 lies among them; Modbus exception code 2 means
    // an illegal data address.
    sim.SetHeld(300, 10, false);
    EXPECT_FALSE(ReadOne(305));
    EXPECT_EQ(Boxes(), std::vector<CString>{"仪表返回异常码2"});
}

TEST_P(TransactTest, AnExceptionToAShortReplyIsStillAnException) {
    // A 16-bit write: the reply (6 bytes) and an exception frame (5) differ by one byte only.
    sim.SetHeld(300, 10, false);
    // 0x0130 is register 304, inside the range taken away. The request is nine bytes: seven of
    // header and one register's two data bytes.
    BYTE req[16] = {0, 0x10, 0x01, 0x30, 0, 1, 2, 0x12, 0x34};
    EXPECT_FALSE(dlg.Transact(req, 6, 9, 0));
    EXPECT_EQ(Boxes(), std::vector<CString>{"仪表返回异常码2"});
}

TEST_P(TransactTest, ALateReplyIsNeverTakenForTheNextOne) {
    sim.SetReg(50, 0x1111);
    sim.InjectFault({sim::Fault::kLate, 0});  // held until released
    EXPECT_FALSE(ReadOne(50));
    // The value changes before the late reply is released, so the two replies can be told apart:
    // 0x1111 is the stale one, 0x2222 the fresh one.
    sim.SetReg(50, 0x2222);
    sim.ReleaseLate();
    ASSERT_TRUE(sim.WaitOutputDrained());
    // Makes sure the stale bytes are already at the program's end before the next request goes
    // out; otherwise the test could pass without meeting them.
    ASSERT_TRUE(WaitInput());
    BYTE buf[16] = {};
    ASSERT_TRUE(Read(50, 1, buf));
    EXPECT_EQ(numcodec::GetBE16(buf + 3), 0x2222);
}

TEST_P(TransactTest, TransactQuietShowsNothingAndUsesPortZero) {
    sim.SetReg(60, 0x4242);
    BYTE buf[16] = {0, 0x03, 0, 60, 0, 1};
    ASSERT_TRUE(dlg.TransactQuiet(buf, 5, 6, 5));  // port 5 is not open; port 0 is used
    EXPECT_EQ(numcodec::GetBE16(buf + 3), 0x4242);
    // A timeout, an exception and a wrong function each raise a box through Transact; here they
    // may only show in the return value. The request is rebuilt each time because a reply may
    // overwrite it.
    for (const sim::Fault& f : {sim::Fault{sim::Fault::kSilence}, sim::Fault{sim::Fault::kException, 3},
                                sim::Fault{sim::Fault::kWrongFunction}}) {
        sim.InjectFault(f);
        BYTE b[16] = {0, 0x03, 0, 60, 0, 1};
        EXPECT_FALSE(dlg.TransactQuiet(b, 5, 6, 0));
    }
    EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(BothLinks, TransactTest, ::testing::Values(Link::kSerial, Link::kTcp), LinkName);

// What only Modbus/TCP can tell apart: a serial line has no transaction id.
class TcpTransactTest : public TransactTest {};

TEST_P(TcpTransactTest, ALateReplyArrivingDuringTheNextRequestIsDropped) {
    // The first reply comes 2.3 s late, while the second (0.8 s late itself) is awaited.
    sim.SetReg(50, 0x1111);
    // The first read gives up at its deadline and the second starts there, to be answered 800 ms
    // later. For any deadline between 1.5 s and 2.3 s the late reply lands inside that second
    // wait, where only its transaction id gives it away.
    sim.InjectFault({sim::Fault::kLate, 2300});
    EXPECT_FALSE(ReadOne(50));
    sim.SetReg(50, 0x2222);
    sim.InjectFault({sim::Fault::kDelay, 800});
    BYTE buf[16] = {};
    ASSERT_TRUE(Read(50, 1, buf));
    EXPECT_EQ(numcodec::GetBE16(buf + 3), 0x2222);
}

TEST_P(TcpTransactTest, APeerThatHungUpIsConnectedAgainAndRaisesNoSignal) {
    ASSERT_TRUE(ReadOne(29));  // the simulator has taken the connection
    sim.DropTcpClients();
    ASSERT_TRUE(WaitInput());  // the end of the stream has arrived
    // Sending on a connection the peer closed must not raise a signal that ends the program:
    // the peer's reset makes a send fail, and the connection is lost.
    const BYTE request[] = {0, 1, 0, 0, 0, 6, 1, 3, 0, 29, 0, 1};
    // The first send after the peer's close can still succeed, because the kernel merely queues
    // the bytes; the reset they provoke makes a later send fail. Hence several tries, with buffer
    // and length filled anew for each.
    for (int i = 0; i < 5 && !dlg.m_tcp.Lost(); ++i) {
        std::memcpy(dlg.m_tcp.m_buf, request, sizeof request);
        dlg.m_tcp.m_nLen = sizeof request;
        dlg.m_tcp.Send();
        // No events are requested, as poll reports errors regardless. Asking for POLLIN would
        // return at once, since the end of the stream is already waiting.
        struct pollfd reset = {dlg.m_tcp.m_socket, 0, 0};  // the peer's reset shows as an error
        WaitForFds(&reset, 1, 50);
    }
    EXPECT_TRUE(dlg.m_tcp.Lost());
    EXPECT_EQ(dlg.m_tcp.m_socket, -1);
    // The next exchange connects to the same address again.
    EXPECT_TRUE(ReadOne(29));
    EXPECT_TRUE(dlg.m_tcp.m_bConnected);
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(TcpTransactTest, TheReplyIsAwaitedUntilTheDeadlineAndNoLonger) {
    struct Case {
        const char* what;
        sim::Fault fault;
        bool ok;
    };
    const Case cases[] = {
        {"late but inside the deadline", {sim::Fault::kDelay, 1600}, true},
        {"silence", {sim::Fault::kSilence}, false},
        {"pieces that end past the deadline", {sim::Fault::kSplit, 5, 600}, false},
    };
    sim.SetReg(40, 0x0A0B);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim.ClearFaults();
        sim.WaitOutputDrained();
        headless::ClearMessageBoxes();
        sim.InjectFault(c.fault);
        // The clock is virtual, so elapsed times can be compared exactly instead of within a
        // tolerance.
        const std::uint64_t start = headless::Now();
        EXPECT_EQ(ReadOne(40), c.ok ? TRUE : FALSE);
        const std::uint64_t took = headless::Now() - start;
        if (c.ok) {
            EXPECT_EQ(took, 1600u) << "the reply is taken as it comes";
        } else {
            // The reply in pieces has to fail at the same moment as silence: arriving bytes do not
            // extend the deadline.
            EXPECT_EQ(took, static_cast<std::uint64_t>(CTcpComm::kReceiveTimeoutMs));
            EXPECT_EQ(Boxes(), std::vector<CString>{"接收数据错误"});
        }
    }
    // What came after the deadline is not taken for the next reply.
    sim.ClearFaults();
    sim.WaitOutputDrained();
    headless::ClearMessageBoxes();
    BYTE buf[16] = {};
    ASSERT_TRUE(Read(40, 1, buf));
    EXPECT_EQ(numcodec::GetBE16(buf + 3), 0x0A0B);
}

// Only the tests declared for TcpTransactTest run here; those of TransactTest are not repeated for
// the derived fixture.
INSTANTIATE_TEST_SUITE_P(TcpOnly, TcpTransactTest, ::testing::Values(Link::kTcp), LinkName);

// Link failures that need no instrument.
class TransactNoLinkTest : public WorkDirTest {
protected:
    // No simulator and no open port: dlg stays as constructed, which means the serial link until a
    // test sets m_nCommType to 1.
    void SetUp() override {
        WorkDirTest::SetUp();
        headless::Install();
    }
    CMainDlg dlg;
};

TEST_F(TransactNoLinkTest, SerialPortNotOpen) {
    BYTE buf[16] = {0, 0x03, 0, 0, 0, 1};
    // Each port must fail with a box of its own, so three identical texts are expected.
    for (int port : {0, 3, 7}) EXPECT_FALSE(dlg.Transact(buf, 5, 6, port));
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>(3, "与仪表通讯发送数据出错"));
    headless::ClearMessageBoxes();
    EXPECT_FALSE(dlg.TransactQuiet(buf, 5, 6, 0));
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
}

TEST_F(TransactNoLinkTest, TheBoxBelongsToTheWindowThatIsOpen) {
    // While a sheet runs, its window is the application's main window and owns the box.
    DlgTemplate t;
    t.caption = "参数设置";
    t.cx = 100;
    t.cy = 50;
    CDialog sheet(t);
    // Starts as TRUE so that the check below also fails if the queued function does not run.
    BOOL ok = TRUE;
    // Queued beforehand because DoModal does not return until the sheet ends; the function runs
    // while the sheet is open and closes it with EndDialog.
    headless::Then([&] {
        BYTE buf[16] = {0, 0x03, 0, 0, 0, 1};
        ok = dlg.Transact(buf, 5, 6, 0);
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_FALSE(ok);
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].owner, &sheet);
}

// Connect was not called, so there is no address to try again and no box appears, unlike after a
// refused connection.
TEST_F(TransactNoLinkTest, EthernetWithoutConnectionFailsSilently) {
    dlg.m_nCommType = 1;
    BYTE buf[16] = {0, 0x03, 0, 0, 0, 1};
    EXPECT_FALSE(dlg.Transact(buf, 5, 6, 0));
    EXPECT_FALSE(dlg.TransactQuiet(buf, 5, 6, 0));
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
}

TEST_F(TransactNoLinkTest, ARefusedConnectionIsNoConnection) {
    // Nothing listens on this loopback address.
    dlg.m_tcp.Connect(0x7F0000FEu, 502);  // 127.0.0.254
    EXPECT_EQ(dlg.m_tcp.m_bConnected, 0);
    EXPECT_EQ(dlg.m_tcp.m_socket, -1);
    dlg.m_nCommType = 1;
    BYTE buf[16] = {0, 0x03, 0, 0, 0, 1};
    // The exchange tries the address once more and names it with the reason.
    EXPECT_FALSE(dlg.Transact(buf, 5, 6, 0));
    // The reason comes from strerror, so the expected text follows the system's own wording for
    // ECONNREFUSED.
    EXPECT_EQ(headless::MessageBoxTexts(),
              std::vector<CString>{CString(("仪表连接失败!\n与仪表的连接已断开: 127.0.0.254:502: " +
                                            std::string(std::strerror(ECONNREFUSED))).c_str())});
    // The failed second attempt must not leave a socket behind either.
    EXPECT_EQ(dlg.m_tcp.m_socket, -1);
}

}  // namespace
