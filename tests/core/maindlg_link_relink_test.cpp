// A link lost while a sheet is open: the instrument (the simulator) goes away and
// comes back on a new pseudo-terminal behind the same data/dev/COMn, or on a new
// listener at the same address, and the sheet's next "读取" reads again. A device
// that stays gone is named once per command and nothing goes out; a time-out alone
// opens nothing again. A COM name leads where data/dev/COMn points now: a port that
// never opened opens once it leads somewhere, an open one follows a re-pointed link.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/loopback.h"
#include "tests/support/scriptedpeer.h"
#include "tests/support/tempworkdir.h"

namespace {

constexpr int kParamSettings = 1068;
constexpr int kRead = 1087;  // "读取" of the sheet's first page
constexpr int kModel = IndexOf(TypeId::VB10);

DWORD IpOf(const std::string& dotted) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    sscanf(dotted.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
    return (a << 24) | (b << 16) | (c << 8) | d;
}

// The local port of the client's connection; 0 without one.
int LocalPort(int fd) {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (fd < 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
    return ntohs(a.sin_port);
}

// A Modbus/TCP peer's step that answers every read of one register, counting them in *requests;
// the first answer of its connection is followed by `after`.
ScriptedPeer::Step Answering(std::vector<uint8_t> after, int* requests) {
    return [after, requests, first = true](ScriptedPeer& p) mutable -> std::uint64_t {
        auto& in = p.In();
        while (in.size() >= 12) {
            std::vector<uint8_t> reply = {in[0], in[1], 0, 0, 0, 5, in[6], 0x03, 2, 0x12, 0x34};
            in.erase(in.begin(), in.begin() + 12);
            if (first) reply.insert(reply.end(), after.begin(), after.end());
            first = false;
            p.Queue(reply);
            ++*requests;
        }
        return UINT64_MAX;
    };
}

class RelinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_work.emplace("relinktest");
        ASSERT_TRUE(m_work->Ok());
        headless::Install();
        m_main = std::make_unique<CMainDlg>();
        ASSERT_TRUE(m_main->Create());
        ASSERT_TRUE(headless::Pick(Main(), 1100, kModel));
    }
    void TearDown() override {
        m_main.reset();
        sim.Stop();
        headless::Install();
        m_work.reset();
    }

    CMainDlg& Main() { return *m_main; }
    CSetCfgSheet* Sheet() { return Main().m_pCfgSheet.get(); }

    // The sheet on serial COM1 at 19200 baud, odd parity, two stop bits.
    void OpenSerialSheet() {
        ASSERT_FALSE(sim.StartPty().empty());
        ASSERT_TRUE(sim.LinkCom(1, "data"));
        OpenSerialSheetOn("COM1");
        ASSERT_GE(Main().m_comm[0].m_hComm, 0);
    }
    void OpenSerialSheetOn(const char* port) {
        ASSERT_TRUE(headless::Pick(Main(), 1098, 0));
        ASSERT_TRUE(headless::PickText(Main(), 1097, port));
        ASSERT_TRUE(headless::PickText(Main(), 1102, "19200"));
        ASSERT_TRUE(headless::Pick(Main(), 1104, 1));
        ASSERT_TRUE(headless::Pick(Main(), 1103, 1));
        ASSERT_TRUE(headless::Click(Main(), kParamSettings));
        ASSERT_TRUE(Sheet() && Sheet()->m_hWnd);
    }
    // The sheet on Modbus/TCP to ip, after `ticks` connection attempts.
    void OpenTcpSheet(const std::string& ip, int ticks) {
        ASSERT_TRUE(headless::Pick(Main(), 1098, 1));
        ASSERT_TRUE(headless::SetIp(Main(), 1727, IpOf(ip)));
        for (int i = 0; i < ticks; ++i) headless::ThenAdvance(1000);
        ASSERT_TRUE(headless::Click(Main(), kParamSettings));
        ASSERT_TRUE(Sheet() && Sheet()->m_hWnd);
    }
    // A loopback address nobody listens on.
    static std::string FreeLoopback() {
        sim::InstrumentSim probe;
        std::string ip = probe.StartTcpAnyLoopback();
        probe.Stop();
        return ip;
    }

    // "读取" on the first page: the boxes it showed, the requests that reached the simulator,
    // and the time it took.
    struct Outcome {
        std::vector<CString> boxes;
        size_t requests = 0;
        std::uint64_t ms = 0;
    };
    Outcome ClickRead() {
        headless::ClearMessageBoxes();
        sim.ClearLog();
        const std::uint64_t start = headless::Now();
        CPropertyPage* page = Sheet()->GetActivePage();
        EXPECT_NE(page, nullptr);
        if (page) {
            EXPECT_TRUE(headless::Click(*page, kRead));
        }
        return {headless::MessageBoxTexts(), sim.RequestCount(), headless::Now() - start};
    }
    // One request on its own: the read of the register holding the model id.
    bool ReadId() {
        BYTE buf[16] = {0, 0x03, 0x00, 0x00, 0x00, 0x01};
        return Main().Transact(buf, 5, 6, 0) != FALSE;
    }
    void ExpectReads(const Outcome& o) {
        EXPECT_TRUE(o.boxes.empty()) << o.boxes.front().str();
        EXPECT_GT(o.requests, 0u);
    }

    sim::InstrumentSim sim{kModel, 1};
    std::optional<TempWorkDir> m_work;
    std::unique_ptr<CMainDlg> m_main;
};

// ---- the instrument comes back ----------------------------------------------------------------

TEST_F(RelinkTest, SerialSheetReadsOnTheNewPtyBehindTheSameComAtTheSameSettings) {
    OpenSerialSheet();
    ExpectReads(ClickRead());
    const std::string before = sim.PtyPath();

    sim.Stop();
    ASSERT_FALSE(sim.StartPty().empty());
    ASSERT_TRUE(sim.LinkCom(1, "data"));
    ASSERT_NE(sim.PtyPath(), before);

    ExpectReads(ClickRead());
    struct termios tio;
    ASSERT_EQ(tcgetattr(Main().m_comm[0].m_hComm, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), B19200);
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    // Still exclusive: the port was opened as the sheet opened it.
    int excl = 0;
    ASSERT_EQ(ioctl(Main().m_comm[0].m_hComm, TIOCGEXCL, &excl), 0);
    EXPECT_EQ(excl, 1);
    ExpectReads(ClickRead());
}

TEST_F(RelinkTest, TcpSheetReadsAfterTheConnectionIsClosedOrTheListenerComesBack) {
    const std::string ip = sim.StartTcpAnyLoopback(502);
    ASSERT_FALSE(ip.empty());
    OpenTcpSheet(ip, 1);
    ASSERT_TRUE(Main().m_tcp.m_bConnected);
    ExpectReads(ClickRead());

    // The instrument closes the connection and keeps listening.
    sim.DropTcpClients();
    ExpectReads(ClickRead());

    // The instrument restarts: a new listener at the same address.
    sim.Stop();
    ASSERT_TRUE(sim.StartTcp(ip, 502));
    ExpectReads(ClickRead());
    ExpectReads(ClickRead());
}

TEST_F(RelinkTest, TcpSheetOpenedBeforeTheListenerReadsOnceItListens) {
    const std::string ip = FreeLoopback();
    OpenTcpSheet(ip, 10);
    ASSERT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"仪表连接失败!"});
    ASSERT_FALSE(Main().m_tcp.m_bConnected);

    ASSERT_TRUE(sim.StartTcp(ip, 502));
    ExpectReads(ClickRead());
    EXPECT_TRUE(Main().m_tcp.m_bConnected);
}

TEST_F(RelinkTest, SerialSheetOpenedWithoutItsDeviceReadsOnceTheDeviceIsThere) {
    ASSERT_EQ(symlink("/nonexistent/ttyUSB0", "data/dev/COM1"), 0);  // the adapter is not plugged in
    ASSERT_TRUE(headless::Pick(Main(), 1098, 0));
    ASSERT_TRUE(headless::PickText(Main(), 1097, "COM1"));
    ASSERT_TRUE(headless::Click(Main(), kParamSettings));
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);  // "COM1打开失败!" with its reason
    ASSERT_TRUE(Sheet() && Sheet()->m_hWnd);

    ASSERT_FALSE(sim.StartPty().empty());
    ASSERT_TRUE(sim.LinkCom(1, "data"));
    ExpectReads(ClickRead());
}

// No data/dev/COM32 and no /dev/ttyS31: the sheet opens unopened, and each command says that
// the port did not open, in the words of the opening, until the name leads to the instrument.
TEST_F(RelinkTest, SerialSheetOpenedWhileItsComNameLedNowhereReadsOnceTheLinkIsThere) {
    ASSERT_NE(access("/dev/ttyS31", F_OK), 0) << "the test needs COM32 to lead nowhere";
    ASSERT_NE(access("data/dev/COM32", F_OK), 0);
    OpenSerialSheetOn("COM32");
    const std::string failed = "COM32打开失败!\n/dev/ttyS31: " + std::string(std::strerror(ENOENT));
    ASSERT_EQ(headless::MessageBoxTexts(), std::vector<CString>{CString(failed.c_str())});
    ASSERT_EQ(Main().m_comm[0].m_hComm, -1);

    ASSERT_FALSE(sim.StartPty().empty());  // running, but COM32 does not lead to it yet
    for (int n = 0; n < 2; ++n) {
        const Outcome o = ClickRead();
        EXPECT_EQ(o.boxes, std::vector<CString>{CString(failed.c_str())});
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
        EXPECT_EQ(o.requests, 0u);
    }

    ASSERT_TRUE(sim.LinkCom(32, "data"));
    ExpectReads(ClickRead());
    EXPECT_GE(Main().m_comm[0].m_hComm, 0);
    ExpectReads(ClickRead());
}

// A link pointed at another instrument while the sheet is open (an adapter replugged under
// another name, a bridge restarted elsewhere): the next command talks to that one, at the
// sheet's settings, and nothing more reaches the first.
TEST_F(RelinkTest, SerialLinkPointedAtAnotherInstrumentSendsTheNextCommandThere) {
    OpenSerialSheet();
    ExpectReads(ClickRead());
    sim::InstrumentSim second{kModel, 1};
    ASSERT_FALSE(second.StartPty().empty());
    ASSERT_EQ(unlink("data/dev/COM1"), 0);
    ASSERT_EQ(symlink(second.PtyPath().c_str(), "data/dev/COM1"), 0);

    second.ClearLog();
    const Outcome o = ClickRead();
    EXPECT_TRUE(o.boxes.empty()) << o.boxes.front().str();
    EXPECT_EQ(o.requests, 0u) << "the first instrument still got the command";
    EXPECT_GT(second.RequestCount(), 0u);
    struct termios tio;
    ASSERT_EQ(tcgetattr(Main().m_comm[0].m_hComm, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), B19200);
    EXPECT_TRUE(tio.c_cflag & CSTOPB);

    // Back to the first: followed again.
    ASSERT_EQ(unlink("data/dev/COM1"), 0);
    ASSERT_EQ(symlink(sim.PtyPath().c_str(), "data/dev/COM1"), 0);
    second.ClearLog();
    ExpectReads(ClickRead());
    EXPECT_EQ(second.RequestCount(), 0u);
    second.Stop();
}

// ---- one command, one instrument --------------------------------------------------------------

// data/dev/COM1 pointed at another instrument once the command's first request (its model check)
// is answered, as by an adapter replugged or a bridge restarted in the middle of a command: the
// rest of the command still goes to the instrument it started with, on the same bus address as
// on another, and the next command follows the link.
TEST_F(RelinkTest, ComLinkMovedDuringACommandLeavesTheOtherInstrumentUntouched) {
    struct Case {
        const char* name;
        bool write;
        int secondAddress;
    };
    OpenSerialSheet();
    for (const Case c : {Case{"read, same address", false, 1}, Case{"write, same address", true, 1},
                         Case{"read, another address", false, 2}, Case{"write, another address", true, 2}}) {
        SCOPED_TRACE(c.name);
        // Back to the first instrument, and a read, so that a write has values to send.
        ASSERT_EQ(unlink("data/dev/COM1"), 0);
        ASSERT_EQ(symlink(sim.PtyPath().c_str(), "data/dev/COM1"), 0);
        ExpectReads(ClickRead());
        sim::InstrumentSim second{kModel, c.secondAddress};
        ASSERT_FALSE(second.StartPty().empty());
        const std::string secondPty = second.PtyPath();
        std::atomic<bool> moved = false;
        sim.SetHook(0x03, [&](const std::vector<uint8_t>&) -> std::optional<std::vector<uint8_t>> {
            if (!moved.exchange(true)) {
                unlink("data/dev/COM1");
                EXPECT_EQ(symlink(secondPty.c_str(), "data/dev/COM1"), 0);
            }
            return std::nullopt;  // answered as ever
        });

        CPropertyPage* page = Sheet()->GetActivePage();
        ASSERT_NE(page, nullptr);
        const int button = !c.write ? kRead : page->GetDlgItem(1023) ? 1023 : 1022;
        headless::ClearMessageBoxes();
        sim.ClearLog();
        second.ClearLog();
        ASSERT_TRUE(headless::Click(*page, button));
        sim.SetHook(0x03, {});
        EXPECT_TRUE(moved);
        EXPECT_EQ(second.RequestCount(), 0u) << "a frame of the command reached the other instrument";
        EXPECT_GT(sim.RequestCount(), 1u);
        const std::vector<CString> done = c.write ? std::vector<CString>{"写入成功"} : std::vector<CString>{};
        EXPECT_EQ(headless::MessageBoxTexts(), done);

        // The next command goes where the link leads now.
        if (c.secondAddress == 1) {
            const Outcome o = ClickRead();
            EXPECT_TRUE(o.boxes.empty()) << o.boxes.front().str();
            EXPECT_EQ(o.requests, 0u);
            EXPECT_GT(second.RequestCount(), 0u);
        }
        second.Stop();
    }
}

// The device a command started with is lost in the middle of it while the link leads to another:
// the command says the link is lost, once, and opens nothing else; the next command opens what
// the name leads to. Each request here stands in one command of its own.
TEST_F(RelinkTest, DeviceLostInACommandEndsItWithoutOpeningAnother) {
    OpenSerialSheet();
    sim::InstrumentSim second{kModel, 1};
    ASSERT_FALSE(second.StartPty().empty());
    const std::string first = sim.PtyPath();
    headless::ClearMessageBoxes();
    {
        CommandScope command;
        ASSERT_TRUE(ReadId());
        sim.Stop();  // the first instrument's device goes, and its link with it
        ASSERT_EQ(symlink(second.PtyPath().c_str(), "data/dev/COM1"), 0);
        EXPECT_FALSE(ReadId());
        EXPECT_FALSE(ReadId());
        EXPECT_EQ(second.RequestCount(), 0u);
        EXPECT_EQ(Main().m_comm[0].m_hComm, -1);
    }
    const std::vector<CString> boxes = headless::MessageBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].str(), "与仪表通讯发送数据出错\n与仪表的连接已断开: data/dev/COM1 -> " + first + ": " +
                                  std::strerror(EIO));
    {
        CommandScope command;
        EXPECT_TRUE(ReadId());
        EXPECT_EQ(second.RequestCount(), 1u);
    }
    second.Stop();
}

// A Modbus/TCP peer that hangs up between two commands after leaving bytes behind: a reply
// followed by bytes the tool has not read, and a reset (the peer closed with the tool's bytes
// unread). The next command finds the hang-up at its start and connects again before it sends:
// its request is the first on the new connection, and no box says the link was lost.
TEST_F(RelinkTest, TcpPeerThatHungUpLeavingBytesIsFoundAtTheNextCommandsStart) {
    struct Case {
        const char* name;
        bool bytesAfter;  // the reply is followed by bytes the tool leaves unread
        bool reset;       // the peer closes abortively, as with bytes of the tool's unread
    };
    int port = 0;
    const int listener = ListenOnLoopback(port);
    ASSERT_GE(listener, 0);
    Main().m_nCommType = 1;
    for (const Case c : {Case{"bytes after the reply, then closed", true, false}, Case{"reset", false, true},
                         Case{"bytes after the reply, then reset", true, true}}) {
        for (int run = 0; run < 8; ++run) {
            SCOPED_TRACE(std::string(c.name) + ", run " + std::to_string(run));
            int before = 0, after = 0;
            auto first = std::make_unique<ScriptedPeer>(
                listener, true, Answering(c.bytesAfter ? std::vector<uint8_t>{0x00, 0x07, 0x00} : std::vector<uint8_t>{}, &before));
            Main().m_tcp.Connect(0x7F000001u, port);
            ASSERT_TRUE(Main().m_tcp.m_bConnected);
            headless::ClearMessageBoxes();
            {
                CommandScope command;
                ASSERT_TRUE(ReadId());
            }
            ASSERT_EQ(before, 1);
            const unsigned long long connections = Main().m_tcp.Connections();
            if (c.reset) {
                const linger abort = {1, 0};
                ASSERT_EQ(setsockopt(first->Line(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort), 0);
            }
            first.reset();  // the peer hangs up

            ScriptedPeer second(listener, true, Answering({}, &after));
            {
                CommandScope command;
                EXPECT_TRUE(ReadId());
            }
            EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{});
            EXPECT_EQ(after, 1);
            EXPECT_EQ(Main().m_tcp.Connections(), connections + 1);
            Main().m_tcp.Close();
        }
    }
    close(listener);
}

// A command inside another (a timer's tick while the outer one shows a box) finds the device the
// outer one started with gone, or its COM name leading elsewhere, and opens the one the name
// leads to now, which goes too. The outer command's box names the device it started with and
// why that one was lost, not what the inner commands met since, and nothing of it reaches another.
TEST_F(RelinkTest, AnOuterCommandsLostLinkBoxNamesTheDeviceItStartedWith) {
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "the name led elsewhere" : "the device went");
        ASSERT_FALSE(sim.StartPty().empty());
        ASSERT_TRUE(sim.LinkCom(1, "data"));
        Main().m_nCommType = 0;
        ASSERT_TRUE(Main().m_comm[0].Open("COM1", 19200, 1, 1));
        sim::InstrumentSim second{kModel, 1};
        ASSERT_FALSE(second.StartPty().empty());
        const std::string first = sim.PtyPath();
        const std::string firstLost = "与仪表通讯发送数据出错\n与仪表的连接已断开: data/dev/COM1 -> " + first + ": " +
                                      std::strerror(moved ? ENODEV : EIO);
        const std::string nowhere = "与仪表通讯发送数据出错\n与仪表的连接已断开: data/dev/COM1 -> /nonexistent/ttyUSB0: " +
                                    std::string(std::strerror(ENOENT));
        headless::ClearMessageBoxes();
        {
            CommandScope outer;
            ASSERT_TRUE(ReadId());
            if (moved) ASSERT_EQ(unlink("data/dev/COM1"), 0);
            else sim.Stop();  // the first instrument's device goes, and its link with it
            ASSERT_EQ(symlink(second.PtyPath().c_str(), "data/dev/COM1"), 0);
            {
                CommandScope inner;
                EXPECT_TRUE(ReadId());  // on the second instrument
            }
            EXPECT_EQ(second.RequestCount(), 1u);
            second.Stop();
            ASSERT_EQ(unlink("data/dev/COM1"), 0);
            ASSERT_EQ(symlink("/nonexistent/ttyUSB0", "data/dev/COM1"), 0);
            {
                CommandScope inner;
                EXPECT_FALSE(ReadId());
            }
            sim.ClearLog();
            EXPECT_FALSE(ReadId());
            EXPECT_FALSE(ReadId());
            EXPECT_EQ(sim.RequestCount(), 0u);
        }
        const std::vector<CString> boxes = headless::MessageBoxTexts();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].str(), nowhere);    // the inner command's own
        EXPECT_EQ(boxes[1].str(), firstLost);  // the outer command's, once
        sim.Stop();
        ASSERT_EQ(unlink("data/dev/COM1"), 0);
    }
}

// The same over Modbus/TCP: the peer closes the outer command's connection, a command inside it
// connects again, and that connection is reset and the peer stops listening. The outer command's
// box names the loss of its own connection.
TEST_F(RelinkTest, AnOuterCommandsLostLinkBoxNamesTheConnectionItStartedWith) {
    int port = 0;
    int listener = ListenOnLoopback(port);
    ASSERT_GE(listener, 0);
    Main().m_nCommType = 1;
    int requests = 0;
    auto peer = std::make_unique<ScriptedPeer>(listener, true, Answering({}, &requests));
    Main().m_tcp.Connect(0x7F000001u, port);
    ASSERT_TRUE(Main().m_tcp.m_bConnected);
    const std::string address = "127.0.0.1:" + std::to_string(port) + ": ";
    headless::ClearMessageBoxes();
    {
        CommandScope outer;
        ASSERT_TRUE(ReadId());
        peer = std::make_unique<ScriptedPeer>(listener, true, Answering({}, &requests));  // the first one hangs up
        {
            CommandScope inner;
            EXPECT_TRUE(ReadId());  // on a new connection
        }
        EXPECT_EQ(requests, 2);
        const linger abort = {1, 0};
        ASSERT_EQ(setsockopt(peer->Line(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort), 0);
        peer.reset();
        close(listener);
        {
            CommandScope inner;
            EXPECT_FALSE(ReadId());
        }
        EXPECT_FALSE(ReadId());
        EXPECT_FALSE(ReadId());
    }
    const std::vector<CString> boxes = headless::MessageBoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].str(), "仪表连接失败!\n与仪表的连接已断开: " + address + std::strerror(ECONNREFUSED));
    EXPECT_EQ(boxes[1].str(), "仪表连接失败!\n与仪表的连接已断开: " + address + "对方关闭了连接");
    Main().m_tcp.Close();
}

// ---- the instrument stays gone ----------------------------------------------------------------

TEST_F(RelinkTest, SerialDeviceThatStaysGoneIsNamedOncePerCommandAndNothingGoesOut) {
    OpenSerialSheet();
    ExpectReads(ClickRead());
    sim.Stop();
    // A replugged adapter that is not there: the link points at nothing.
    ASSERT_EQ(symlink("/nonexistent/ttyUSB0", "data/dev/COM1"), 0);
    const std::string gone = "与仪表通讯发送数据出错\n与仪表的连接已断开: data/dev/COM1 -> /nonexistent/ttyUSB0: " +
                             std::string(std::strerror(ENOENT));
    for (int n = 0; n < 2; ++n) {  // each command tries once more
        const Outcome o = ClickRead();
        ASSERT_EQ(o.boxes.size(), 1u);
        EXPECT_EQ(o.boxes[0].str(), gone);
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
        EXPECT_LT(o.ms, 1000);  // no time-out waited out
        EXPECT_EQ(Main().m_comm[0].m_hComm, -1);
    }

    // A device that is there but held by another program: the request does not go out to it.
    ASSERT_FALSE(sim.StartPty().empty());
    ASSERT_EQ(unlink("data/dev/COM1"), 0);
    ASSERT_TRUE(sim.LinkCom(1, "data"));
    CComm other;
    ASSERT_TRUE(other.Open("COM1", 9600, 0, 0));
    const Outcome busy = ClickRead();
    ASSERT_EQ(busy.boxes.size(), 1u);
    EXPECT_EQ(busy.boxes[0].str(), "与仪表通讯发送数据出错\n与仪表的连接已断开: data/dev/COM1 -> " + sim.PtyPath() + ": " +
                                       std::strerror(EBUSY));
    EXPECT_EQ(busy.requests, 0u);

    other.Close();
    ExpectReads(ClickRead());
}

TEST_F(RelinkTest, TcpInstrumentThatStaysGoneIsNamedOncePerCommand) {
    const std::string ip = sim.StartTcpAnyLoopback(502);
    ASSERT_FALSE(ip.empty());
    OpenTcpSheet(ip, 1);
    ExpectReads(ClickRead());
    sim.Stop();
    const std::string gone = "仪表连接失败!\n与仪表的连接已断开: " + ip + ":502: " + std::strerror(ECONNREFUSED);
    for (int n = 0; n < 2; ++n) {
        const Outcome o = ClickRead();
        ASSERT_EQ(o.boxes.size(), 1u);
        EXPECT_EQ(o.boxes[0].str(), gone);
        EXPECT_LT(o.ms, 1000);
        EXPECT_FALSE(Main().m_tcp.m_bConnected);
    }
}

// ---- a time-out is no lost link --------------------------------------------------------------

TEST_F(RelinkTest, SerialTimeOutKeepsThePortItHas) {
    OpenSerialSheet();
    // No answer, then a wrong bus address (an instrument that does not answer it).
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "silence" : "wrong address");
        if (k == 0) sim.InjectFault({sim::Fault::kSilence}, -1);
        else sim.SetAddress(2);
        const Outcome o = ClickRead();
        ASSERT_FALSE(o.boxes.empty());
        EXPECT_EQ(o.boxes[0], "与仪表通讯超时");
        // The link gave up after its read time-out, on the virtual clock.
        EXPECT_GE(o.ms, Main().m_comm[0].GetReadTimeout());
        sim.ClearFaults();
        sim.SetAddress(1);
        // The open file the port had, marked here: opened again, the port would lose the mark.
        const int fd = Main().m_comm[0].m_hComm;
        ASSERT_GE(fd, 0);
        ASSERT_EQ(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_APPEND), 0);
        ExpectReads(ClickRead());
        ASSERT_EQ(Main().m_comm[0].m_hComm, fd);
        EXPECT_TRUE(fcntl(fd, F_GETFL) & O_APPEND);
    }
}

TEST_F(RelinkTest, TcpTimeOutKeepsTheConnectionItHas) {
    const std::string ip = sim.StartTcpAnyLoopback(502);
    ASSERT_FALSE(ip.empty());
    OpenTcpSheet(ip, 1);
    const int port = LocalPort(Main().m_tcp.m_socket);
    ASSERT_NE(port, 0);
    for (sim::Fault::Kind kind : {sim::Fault::kSilence, sim::Fault::kWrongAddress}) {
        SCOPED_TRACE(kind);
        sim.InjectFault({kind}, -1);
        const Outcome o = ClickRead();
        ASSERT_FALSE(o.boxes.empty());
        EXPECT_EQ(o.boxes[0], "接收数据错误");
        // Silence ends after the receive time-out, on the virtual clock; a reply from
        // another address at once.
        if (kind == sim::Fault::kSilence) {
            EXPECT_GE(o.ms, static_cast<std::uint64_t>(CTcpComm::kReceiveTimeoutMs));
        } else {
            EXPECT_LT(o.ms, static_cast<std::uint64_t>(CTcpComm::kReceiveTimeoutMs));
        }
        sim.ClearFaults();
        EXPECT_EQ(LocalPort(Main().m_tcp.m_socket), port);
        ExpectReads(ClickRead());
        EXPECT_EQ(LocalPort(Main().m_tcp.m_socket), port);
    }
}

}  // namespace
