// The request service against pymodbus, a Modbus server written by others: framing, CRC,
// the TCP header and the word order of floats are checked by code that shares nothing with
// the program.
//
// Serial: the program opens COM1 (data/dev/COM1 -> one pseudo-terminal); a relay copies bytes
// between that pseudo-terminal and a second one, on which pymodbus's RTU server runs through
// pyserial. TCP: pymodbus listens on a free 127.x.y.z address, port 502.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "platform/headless.h"
#include "tests/support/sourcepath.h"
#include "tests/support/tempworkdir.h"

namespace {

namespace fs = std::filesystem;

// An absolute path, because execv does not search PATH, and the import probe has to ask the same
// interpreter that later runs the server.
const char kPython[] = "/usr/bin/python3";

std::string ScriptPath() { return (filetest::SourcePath(__FILE__).parent_path() / "pymodbus_server.py").string(); }

// Runs the import through the shell and goes by the exit status, so a missing interpreter counts
// as not installed, just like a missing module.
bool PymodbusInstalled() {
    std::string cmd = std::string(kPython) + " -c 'import pymodbus' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// The pymodbus server as a child process.
class PyServer {
public:
    // True only means that the fork succeeded. If execv fails, the child exits with 127, its end
    // of the pipe closes and ReadyLine returns "".
    bool Start(const std::vector<std::string>& args) {
        int out[2];
        // Both pipe ends close on exec, but the copy that dup2 puts on descriptor 1 does not carry
        // that flag, so stdout is the one write end the server keeps.
        if (::pipe2(out, O_CLOEXEC) != 0) return false;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], 1);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(kPython));
            std::string script = ScriptPath();
            argv.push_back(script.data());
            // execv wants writable char pointers and args is const. The copy is complete before
            // its pointers are taken and lives until the exec.
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(kPython, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        m_out = out[0];
        return m_pid > 0;
    }
    // The first line the server prints ("READY ..."), or "" when it ends or stays silent.
    std::string ReadyLine(int waitMs = 30000) {
        std::string line;
        while (true) {
            pollfd pf{m_out, POLLIN, 0};
            // The limit applies to each byte, not to the whole line.
            if (::poll(&pf, 1, waitMs) <= 0) return {};
            char c;
            // Reading single bytes leaves whatever follows the newline in the pipe. End of file,
            // when the server has exited, also ends up here.
            if (::read(m_out, &c, 1) != 1) return {};
            if (c == '\n') return line;
            line += c;
        }
    }
    ~PyServer() {
        // The guard matters: kill with -1 would signal every process this user may signal. Waiting
        // afterwards reaps the child, so no zombie stays behind.
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) ::close(m_out);
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

// Two raw pseudo-terminals whose master sides are joined by a byte relay.
class PtyRelay {
public:
    bool Start() {
        for (int i = 0; i < 2; ++i) {
            char name[128] = {};
            if (::openpty(&m_master[i], &m_slave[i], name, nullptr, nullptr) != 0) return false;
            // Raw mode on both sides: the default line discipline would echo bytes, translate CR
            // and LF and act on control characters, which corrupts binary frames.
            termios t{};
            ::tcgetattr(m_slave[i], &t);
            ::cfmakeraw(&t);
            ::tcsetattr(m_slave[i], TCSANOW, &t);
            ::fcntl(m_master[i], F_SETFD, FD_CLOEXEC);
            ::fcntl(m_slave[i], F_SETFD, FD_CLOEXEC);
            m_path[i] = name;
        }
        // The wake pipe has to exist before the thread starts, since Run polls it from its first
        // pass.
        if (::pipe2(m_wake, O_CLOEXEC) != 0) return false;
        m_thread = std::thread([this] { Run(); });
        return true;
    }
    const std::string& ProgramSide() const { return m_path[0]; }
    const std::string& ServerSide() const { return m_path[1]; }
    ~PtyRelay() {
        // Joinable only if Start got to its end. The byte ends a poll that has no time-out, and
        // the join comes before the closing so that Run never uses a closed descriptor.
        if (m_thread.joinable()) {
            [[maybe_unused]] ssize_t w = ::write(m_wake[1], "x", 1);
            m_thread.join();
        }
        for (int fd : {m_master[0], m_master[1], m_slave[0], m_slave[1], m_wake[0], m_wake[1]})
            if (fd >= 0) ::close(fd);
    }

private:
    void Run() {
        while (true) {
            pollfd pf[3] = {{m_master[0], POLLIN, 0}, {m_master[1], POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            // An interrupted poll leaves revents at 0, so that pass copies nothing and the loop
            // polls again.
            if (::poll(pf, 3, -1) < 0 && errno != EINTR) return;
            if (pf[2].revents) return;
            for (int i = 0; i < 2; ++i) {
                if (!(pf[i].revents & POLLIN)) continue;
                unsigned char buf[512];
                ssize_t n = ::read(m_master[i], buf, sizeof buf);
                // A write may take only part of the block, so the rest is offered again from off.
                // A failed or empty read skips the loop.
                for (ssize_t off = 0; n > 0 && off < n;) {
                    ssize_t w = ::write(m_master[1 - i], buf + off, static_cast<size_t>(n - off));
                    if (w <= 0) break;
                    off += w;
                }
            }
        }
    }
    int m_master[2] = {-1, -1};
    // Kept open here for the relay's whole life: on Linux a master whose last slave descriptor is
    // closed reports a hang-up, which would happen whenever one side closes its port.
    int m_slave[2] = {-1, -1};
    int m_wake[2] = {-1, -1};
    std::string m_path[2];
    std::thread m_thread;
};

enum class Link { kSerial, kTcp };

// The float takes registers 40 and 41. Both the read of 20 to 50 and the write of 30 to 60 cover
// them.
constexpr int kFloatReg = 40;
// The value a register holds before any write, e.g. register 20 gives 0x1000 + 0x1414 = 0x2414.
// The high byte is always the low byte plus 0x10 for registers 0 to 99, so swapped bytes or a
// shifted register show up.
uint16_t Initial(int reg) { return static_cast<uint16_t>(0x1000 + 0x0101 * reg); }

class PymodbusCrossCheck : public ::testing::TestWithParam<Link> {
protected:
    void SetUp() override {
        if (!PymodbusInstalled()) GTEST_SKIP() << "python3-pymodbus is not installed";
        m_work.emplace("tesmora-xcheck");
        ASSERT_TRUE(m_work->Ok());
        m_writes = m_work->Path() + "/writes.txt";
        headless::Install();
        // Has to match the "--unit 1" given to the server below.
        dlg.m_nAddress = 1;

        std::vector<std::string> args = {"--unit", "1", "--writes", m_writes, "--float-reg",
                                         std::to_string(kFloatReg)};
        if (GetParam() == Link::kSerial) {
            ASSERT_TRUE(m_relay.Start());
            // The pseudo-terminal's name is known only once the relay has started, and the link
            // must be in place before Open("COM1") follows it.
            fs::create_symlink(m_relay.ProgramSide(), "data/dev/COM1");
            args.insert(args.end(), {"--serial", m_relay.ServerSide()});
            ASSERT_TRUE(m_server.Start(args));
            ASSERT_EQ(m_server.ReadyLine(), "READY");
            ASSERT_TRUE(dlg.m_comm[0].Open("COM1", 115200, 0, 0));
            dlg.m_nCommType = 0;
        } else {
            args.insert(args.end(), {"--tcp-any", "--seed", std::to_string(::getpid())});
            ASSERT_TRUE(m_server.Start(args));
            std::string ready = m_server.ReadyLine();
            ASSERT_EQ(ready.rfind("READY ", 0), 0u) << ready;
            in_addr a{};
            ASSERT_EQ(::inet_pton(AF_INET, ready.substr(6).c_str(), &a), 1);
            dlg.m_dwIp = ntohl(a.s_addr);
            dlg.m_tcp.Connect(dlg.m_dwIp, 502);
            ASSERT_EQ(dlg.m_tcp.m_bConnected, 1);
            dlg.m_nCommType = 1;
        }
    }
    // GoogleTest calls this even when SetUp skipped or failed, so the ports may never have been
    // opened and m_work may be empty.
    void TearDown() override {
        dlg.m_comm[0].Close();
        dlg.m_tcp.Close();
        m_work.reset();
    }

    // Builds a function 3 request in buf and gets the reply in the same place, over the request.
    // Transact takes the reply length first, then the request length, both without CRC or TCP
    // header: 31 registers make a reply of 3 + 62 = 65 bytes. buf must hold that much, and count
    // must fit in one byte.
    BOOL Read(int first, int count, BYTE* buf) {
        buf[1] = 0x03;
        buf[2] = static_cast<BYTE>(first >> 8);
        buf[3] = static_cast<BYTE>(first);
        buf[4] = 0;
        buf[5] = static_cast<BYTE>(count);
        return dlg.Transact(buf, 3 + 2 * count, 6, 0);
    }
    // The boxes shown so far, for failure messages.
    static std::string Boxes() {
        std::string all;
        for (const auto& t : headless::MessageBoxTexts()) all += std::string(static_cast<const char*>(t)) + "; ";
        return all;
    }
    // The write log of the server: lines "W first v..." and "F value".
    std::vector<std::string> WriteLog() const {
        // Opened afresh on each call, so it sees what the server has written up to then. A missing
        // file gives an empty list.
        std::ifstream in(m_writes);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }

    CMainDlg dlg;
    // Members are destroyed in reverse order, so the relay stops before the server process is
    // ended.
    PyServer m_server;
    PtyRelay m_relay;
    std::optional<TempWorkDir> m_work;
    std::string m_writes;
};

TEST_P(PymodbusCrossCheck, ReadsRegistersAndAWordSwappedFloat) {
    BYTE buf[256] = {};
    ASSERT_TRUE(Read(20, 31, buf)) << Boxes();
    EXPECT_EQ(buf[0], 1);
    EXPECT_EQ(buf[1], 0x03);
    EXPECT_EQ(buf[2], 62);
    for (int reg = 20; reg < 51; ++reg) {
        if (reg == kFloatReg || reg == kFloatReg + 1) continue;
        // Data starts after address, function and byte count: register 21 is at buf[5] and buf[6].
        int at = 3 + 2 * (reg - 20);
        EXPECT_EQ(buf[at] << 8 | buf[at + 1], Initial(reg)) << "register " << reg;
    }
    float f = 0;
    numcodec::SwapWordBytes(&buf[3 + 2 * (kFloatReg - 20)], &f);
    EXPECT_EQ(f, 3.14159f);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
}

TEST_P(PymodbusCrossCheck, WritesRegistersWithAWordSwappedFloatAndReadsThemBack) {
    const int first = 30, count = 31;
    BYTE buf[256] = {};
    buf[1] = 0x10;
    buf[2] = 0;
    buf[3] = first;
    buf[4] = 0;
    buf[5] = count;
    buf[6] = 2 * count;
    std::vector<uint16_t> expect;
    for (int i = 0; i < count; ++i) {
        // The last value is 0xA000 + 0x0111 * 30 = 0xBFFE, so none overflows 16 bits, and none
        // equals the register's initial value.
        uint16_t v = static_cast<uint16_t>(0xA000 + 0x0111 * i);
        buf[7 + 2 * i] = static_cast<BYTE>(v >> 8);
        buf[8 + 2 * i] = static_cast<BYTE>(v);
        expect.push_back(v);
    }
    const float written = -2.71828f;
    // Offset 7 + 2 * 10 = 27: the float replaces the pattern in registers 40 and 41.
    int at = 7 + 2 * (kFloatReg - first);
    numcodec::SwapWordBytes(&written, &buf[at]);
    // Taken from the bytes as sent, so the "W" line checks only their transport. Whether the word
    // order is right is decided by the "F" line, which the server decodes on its own.
    expect[kFloatReg - first] = static_cast<uint16_t>(buf[at] << 8 | buf[at + 1]);
    expect[kFloatReg - first + 1] = static_cast<uint16_t>(buf[at + 2] << 8 | buf[at + 3]);

    // The reply to a write is only 6 bytes, echoing the first register and the count.
    ASSERT_TRUE(dlg.Transact(buf, 6, 7 + 2 * count, 0)) << Boxes();
    EXPECT_EQ(buf[1], 0x10);
    EXPECT_EQ(buf[3], first);
    EXPECT_EQ(buf[5], count);

    // What pymodbus stored, and the float it decodes from registers 40, 41 itself.
    auto log = WriteLog();
    ASSERT_EQ(log.size(), 2u);
    std::ostringstream w;
    w << "W " << first;
    for (uint16_t v : expect) w << ' ' << v;
    EXPECT_EQ(log[0], w.str());
    ASSERT_EQ(log[1].rfind("F ", 0), 0u);
    EXPECT_EQ(std::strtof(log[1].c_str() + 2, nullptr), written);

    // A fresh zeroed buffer, so that values left over from the request cannot pass for a reply.
    BYTE back[256] = {};
    ASSERT_TRUE(Read(first, count, back)) << Boxes();
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(back[3 + 2 * i] << 8 | back[4 + 2 * i], expect[i]) << "register " << first + i;
    float f = 0;
    numcodec::SwapWordBytes(&back[3 + 2 * (kFloatReg - first)], &f);
    EXPECT_EQ(f, written);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
}

TEST_P(PymodbusCrossCheck, ExceptionReplyFailsWithItsCode) {
    BYTE buf[64] = {};
    EXPECT_FALSE(Read(200, 2, buf)) << "pymodbus holds registers 0 to 99 only";
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    // Exception code 2 is Modbus's illegal data address.
    EXPECT_EQ(headless::MessageBoxes()[0].text, CString("仪表返回异常码2"));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, CString("错误"));
    // The link stays usable.
    EXPECT_TRUE(Read(0, 1, buf)) << Boxes();
    EXPECT_EQ(buf[3] << 8 | buf[4], Initial(0));
}

// Runs each test once per link, with "Serial" or "Tcp" as the suffix of its name.
INSTANTIATE_TEST_SUITE_P(Links, PymodbusCrossCheck, ::testing::Values(Link::kSerial, Link::kTcp),
                         [](const ::testing::TestParamInfo<Link>& i) {
                             return i.param == Link::kSerial ? "Serial" : "Tcp";
                         });

}  // namespace
