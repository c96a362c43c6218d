// The serial port on a pseudo-terminal: names, line settings, exclusive
// open, read time-outs and the purge before every write.
#include <gtest/gtest.h>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/comm.h"
#include "core/types/typeid.h"
#include "linkfixture.h"
#include "platform/clock.h"
#include "platform/headless.h"

namespace {

class CommTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        ASSERT_TRUE(pty.Ok());
        LinkPort(4, pty.path);
    }
    // Waits until the port has input, so a purge test knows the stale bytes are there.
    static bool InputWaiting(const CComm& c) {
        struct pollfd pfd = {c.m_hComm, POLLIN, 0};
        return WaitForFds(&pfd, 1, 2000) == 1;
    }
    // A read of count bytes and the virtual ms it took.
    static std::pair<int, std::uint64_t> TimedRead(CComm& c, BYTE* buf, int count) {
        const std::uint64_t start = headless::Now();
        const int got = c.Read(buf, count);
        return {got, headless::Now() - start};
    }
    RawPty pty;
};

TEST_F(CommTest, PortNamesMapToDevices) {
    LinkPort(32, pty.path);
    const struct { const char* name; const char* path; } cases[] = {
        {"COM4", "data/dev/COM4"},  // a link wins
        {"COM32", "data/dev/COM32"},
        {"COM1", "/dev/ttyS0"},     // no link: the board's own ports
        {"COM9", "/dev/ttyS8"},
        {"COM10", "/dev/ttyS9"},
        {"COM31", "/dev/ttyS30"},
        // anything else is refused: the name comes from a settings file
        {"COM0", ""}, {"COM33", ""}, {"COM100", ""}, {"COM01", ""}, {"com1", ""}, {"COM", ""},
        {"COM1 ", ""}, {" COM1", ""}, {"COM1a", ""}, {"COM-1", ""}, {"LPT1", ""}, {"", ""},
        {"/dev/ttyS0", ""}, {"COM1/../../etc/passwd", ""}, {"COM4\n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CComm::DevicePath(c.name), CString(c.path)) << "name \"" << c.name << "\"";
    }
}

TEST_F(CommTest, OpenFailsCleanlyAndSaysWhy) {
    LinkPort(6, "/nonexistent/device");
    LinkPort(7, "/dev/null");  // not a terminal
    // A target named in UTF-8, as the file system names it, shows in the program's GBK.
    LinkPort(8, reinterpret_cast<const char*>(u8"/nonexistent/串口"));
    const std::string link4 = "data/dev/COM4 -> " + pty.path;
    const struct { const char* name; DWORD baud; std::string device; int error; } cases[] = {
        {"COM33", 9600, "", 0},  {"COMX", 9600, "", 0},  // no device tried
        {"COM6", 9600, "data/dev/COM6 -> /nonexistent/device", ENOENT},
        {"COM7", 9600, "data/dev/COM7 -> /dev/null", ENOTTY},
        {"COM8", 9600, "data/dev/COM8 -> /nonexistent/串口", ENOENT},
        {"COM4", 380400, link4, EINVAL},  // in the baud table, but no line speed exists for it
        {"COM4", 14400, link4, EINVAL}, {"COM4", 0, link4, EINVAL},
    };
    for (const auto& c : cases) {
        CComm comm;
        EXPECT_FALSE(comm.Open(c.name, c.baud, 0, 0)) << c.name << " at " << c.baud;
        EXPECT_EQ(comm.m_hComm, -1) << c.name;
        const std::string why = c.device.empty() ? "" : "\n" + c.device + ": " + std::strerror(c.error);
        EXPECT_EQ(comm.OpenFailure().str(), why) << c.name << " at " << c.baud;
        // A later open that works leaves nothing to say.
        if (c.device == link4) {
            EXPECT_TRUE(comm.Open("COM4", 9600, 0, 0));
            EXPECT_EQ(comm.OpenFailure(), "");
        }
    }
}

TEST_F(CommTest, LineSettingsFollowTheIndices) {
    const struct { int stop, parity; bool twoStops, parityOn, odd; } cases[] = {
        {0, 0, false, false, false}, {1, 0, true, false, false}, {5, 0, true, false, false},
        {0, 1, false, true, true},   {0, 2, false, true, false}, {1, 7, true, true, false},
    };
    for (const auto& c : cases) {
        CComm comm;
        ASSERT_TRUE(comm.Open("COM4", 19200, c.stop, c.parity));
        struct termios tio;
        ASSERT_EQ(tcgetattr(comm.m_hComm, &tio), 0);
        EXPECT_EQ((tio.c_cflag & CSIZE), static_cast<tcflag_t>(CS8));
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStops) << c.stop << "/" << c.parity;
        // A pseudo-terminal clears PARENB itself; the parity check on input shows it instead.
        EXPECT_EQ((tio.c_iflag & INPCK) != 0, c.parityOn) << c.stop << "/" << c.parity;
        EXPECT_EQ((tio.c_cflag & PARODD) != 0, c.odd) << c.stop << "/" << c.parity;
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);  // raw: no line editing, no echo
        EXPECT_EQ(tio.c_oflag & OPOST, 0u);
        EXPECT_EQ(tio.c_iflag & (IXON | ICRNL), 0u);
        EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B19200));
        EXPECT_TRUE(comm.Close());
    }
}

// A pseudo-terminal drops PARENB whatever is asked; opened again at the settings it already
// holds, the C library reports that as a refusal. It opens all the same, each time.
TEST_F(CommTest, APseudoTerminalOpensAgainAndAgainWithParity) {
    for (int parity : {1, 2}) {
        for (int round = 0; round < 3; ++round) {
            CComm comm;
            ASSERT_TRUE(comm.Open("COM4", 19200, 1, parity)) << parity << "/" << round << comm.OpenFailure().str();
            struct termios tio;
            ASSERT_EQ(tcgetattr(comm.m_hComm, &tio), 0);
            EXPECT_TRUE(tio.c_iflag & INPCK);
            EXPECT_EQ((tio.c_cflag & PARODD) != 0, parity == 1);
            EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B19200));
        }
    }
}

TEST_F(CommTest, EveryRateWithALineSpeedOpens) {
    for (int i = 0; i < kBaudRateCount; ++i) {
        CComm comm;
        EXPECT_EQ(comm.Open("COM4", kBaudRates[i], 0, 0), kBaudRates[i] == 380400 ? FALSE : TRUE) << kBaudRates[i];
    }
}

TEST_F(CommTest, APortHeldElsewhereCannotBeOpened) {
    CComm first, second;
    ASSERT_TRUE(first.Open("COM4", 9600, 0, 0));
    LinkPort(5, pty.path);  // the same device under another name
    EXPECT_FALSE(second.Open("COM4", 9600, 0, 0));
    EXPECT_FALSE(second.Open("COM5", 9600, 0, 0));
    EXPECT_EQ(second.OpenFailure().str(), "\ndata/dev/COM5 -> " + pty.path + ": " + std::strerror(EBUSY));
    EXPECT_TRUE(first.Close());
    EXPECT_TRUE(second.Open("COM5", 9600, 0, 0));
}

TEST_F(CommTest, OpeningAgainReleasesTheHeldPort) {
    CComm comm, other;
    ASSERT_TRUE(comm.Open("COM4", 9600, 0, 0));
    ASSERT_TRUE(comm.Open("COM4", 9600, 0, 0));  // the first descriptor is closed, not kept
    EXPECT_TRUE(comm.Close());
    EXPECT_EQ(comm.m_hComm, -1);
    EXPECT_TRUE(other.Open("COM4", 9600, 0, 0));
}

TEST_F(CommTest, DestroyingAPortReleasesIt) {
    {
        CComm comm;
        ASSERT_TRUE(comm.Open("COM4", 9600, 0, 0));
    }
    CComm again;
    EXPECT_TRUE(again.Open("COM4", 9600, 0, 0));
}

TEST_F(CommTest, AClosedPortNeitherReadsNorWrites) {
    CComm comm;
    BYTE buf[4] = {1, 2, 3, 4};
    EXPECT_FALSE(comm.Write(buf, 4));
    EXPECT_EQ(comm.Read(buf, 4), 0);
    EXPECT_FALSE(comm.Close());
    comm.SetReadTimeout(100);  // no effect, no failure
    ASSERT_TRUE(comm.Open("COM4", 9600, 0, 0));
    ASSERT_TRUE(comm.Close());
    // After Close the old descriptor number is not used any more.
    EXPECT_FALSE(comm.Write(buf, 4));
    EXPECT_EQ(comm.Read(buf, 4), 0);
}

TEST_F(CommTest, WriteSendsEveryByteAndDiscardsInputFirst) {
    CComm comm;
    ASSERT_TRUE(comm.Open("COM4", 115200, 0, 0));
    pty.Send({0xEE, 0xEE, 0xEE});  // a late answer to an earlier request
    ASSERT_TRUE(InputWaiting(comm));
    BYTE req[300];
    for (int i = 0; i < 300; ++i) req[i] = static_cast<BYTE>(i);
    ASSERT_TRUE(comm.Write(req, 300));
    std::vector<unsigned char> got = pty.Drain();
    ASSERT_EQ(got.size(), 300u);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), req));
    pty.Send({0x01, 0x02});
    BYTE buf[8] = {};
    ASSERT_EQ(comm.Read(buf, 2), 2);
    EXPECT_EQ(buf[0], 0x01);  // the stale bytes are gone
    EXPECT_EQ(buf[1], 0x02);
}

TEST_F(CommTest, ReadReturnsAsSoonAsTheBytesAreThere) {
    CComm comm;
    ASSERT_TRUE(comm.Open("COM4", 9600, 0, 0));
    comm.SetReadTimeout(64000);
    pty.Send({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    BYTE buf[16] = {};
    EXPECT_EQ(comm.Read(buf, 6), 6);  // the rest stays for the next read
    EXPECT_EQ(comm.Read(buf + 6, 4), 4);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(buf[i], i + 1);
}

TEST_F(CommTest, ReadEndsAtAPauseAfterTheLastByte) {
    // With a total time-out of 64 s, only the pause after the last byte can end
    // the read before the next bytes come 10 s later (a read that waited for
    // them would return them too: a failure).
    CComm comm;
    ASSERT_TRUE(comm.Open("COM4", 9600, 0, 0));
    comm.SetReadTimeout(64000);
    for (bool continued : {false, true}) {
        SCOPED_TRACE(continued ? "ReadMore after a read" : "one read");
        pty.Send({0x11, 0x22, 0x33});
        pty.SendAfter(10000, {0x44, 0x55});
        BYTE buf[16] = {};
        const std::uint64_t start = headless::Now();
        int got;
        if (continued) {
            // A read that took its bytes and the one after it behave as one read.
            got = comm.Read(buf, 2);
            EXPECT_EQ(headless::Now(), start) << "the bytes were there";
            got += comm.ReadMore(buf + got, 14);
        } else {
            got = comm.Read(buf, 16);
        }
        EXPECT_EQ(headless::Now() - start, CComm::kReadIntervalTimeout);
        EXPECT_EQ(got, 3);
        EXPECT_EQ(buf[2], 0x33);
        EXPECT_EQ(comm.Read(buf, 2), 2);
        EXPECT_EQ(buf[0], 0x44);
        EXPECT_EQ(headless::Now() - start, 10000u);
    }
}

TEST_F(CommTest, ReadGivesUpAtTheTotalTimeout) {
    CComm comm;
    ASSERT_TRUE(comm.Open("COM4", 9600, 0, 0));
    comm.SetReadTimeout(0);  // 10 ms per byte only
    BYTE buf[4] = {9, 9, 9, 9};
    EXPECT_EQ(TimedRead(comm, buf, 4), std::make_pair(0, std::uint64_t{40}));
    EXPECT_EQ(buf[0], 9);
}

TEST_F(CommTest, TheTotalTimeoutFollowsSetReadTimeoutUntilTheNextOpen) {
    // A reply 3 s after the request is within a raised constant and beyond the
    // 2000 ms (and 10 ms a byte) that every Open sets.
    CComm comm;
    ASSERT_TRUE(comm.Open("COM4", 9600, 0, 0));
    BYTE buf[4] = {};
    comm.SetReadTimeout(20000);
    pty.SendAfter(3000, {0xA1, 0xA2});
    EXPECT_EQ(TimedRead(comm, buf, 2), std::make_pair(2, std::uint64_t{3000}));

    ASSERT_TRUE(comm.Open("COM4", 9600, 0, 0));
    pty.SendAfter(3000, {0xA1, 0xA2});
    EXPECT_EQ(TimedRead(comm, buf, 2), std::make_pair(0, std::uint64_t{2020}));
}

// The other end of the line goes away (a simulator stopped, an adapter pulled): however it is
// found, the port is closed as lost and opens again on what its link names now, as it was set.
TEST_F(CommTest, AHungUpDeviceIsLostAndReopensAtItsSettingsOnWhatTheLinkNamesNow) {
    enum How { kWrite, kRead, kCheck };
    for (How how : {kWrite, kRead, kCheck}) {
        SCOPED_TRACE(how);
        RawPty first;
        ASSERT_TRUE(first.Ok());
        LinkPort(4, first.path);
        CComm comm;
        ASSERT_TRUE(comm.Open("COM4", 19200, 1, 2));
        comm.SetReadTimeout(300);
        BYTE buf[4] = {1, 2, 3, 4};
        // A time-out alone loses nothing.
        EXPECT_EQ(TimedRead(comm, buf, 2), std::make_pair(0, std::uint64_t{320}));
        EXPECT_FALSE(comm.HungUp());
        EXPECT_FALSE(comm.Lost());

        close(first.master);
        first.master = -1;
        switch (how) {
        case kWrite: EXPECT_FALSE(comm.Write(buf, 4)); break;
        case kRead: EXPECT_EQ(comm.Read(buf, 2), 0); break;
        case kCheck: EXPECT_TRUE(comm.HungUp()); break;
        }
        EXPECT_TRUE(comm.Lost());
        EXPECT_EQ(comm.m_hComm, -1);
        EXPECT_EQ(comm.LinkFailure().str(), "data/dev/COM4 -> " + first.path + ": " + std::strerror(EIO));

        // Nothing there yet: the open fails and says why; the port stays lost.
        LinkPort(4, "/nonexistent/ttyUSB0");
        EXPECT_FALSE(comm.Reopen());
        EXPECT_TRUE(comm.Lost());
        EXPECT_EQ(comm.LinkFailure().str(), "data/dev/COM4 -> /nonexistent/ttyUSB0: " + std::string(std::strerror(ENOENT)));

        RawPty second;
        LinkPort(4, second.path);
        ASSERT_TRUE(comm.Reopen());
        EXPECT_FALSE(comm.Lost());
        struct termios tio;
        ASSERT_EQ(tcgetattr(comm.m_hComm, &tio), 0);
        EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B19200));
        EXPECT_TRUE(tio.c_cflag & CSTOPB);  // a pseudo-terminal keeps no parity flags to look at
        EXPECT_EQ(comm.GetReadTimeout(), 300u);
        ASSERT_TRUE(comm.Write(buf, 4));
        EXPECT_EQ(second.Drain(), (std::vector<unsigned char>{1, 2, 3, 4}));

        // Closed on purpose, a port is not opened again.
        EXPECT_TRUE(comm.Close());
        EXPECT_FALSE(comm.Lost());
        EXPECT_FALSE(comm.Reopen());
    }
}

// A port whose first open failed is lost too: it opens once the device is there.
TEST_F(CommTest, APortThatDidNotOpenOpensLaterWithTheSameSettings) {
    LinkPort(6, "/nonexistent/device");
    CComm comm;
    ASSERT_FALSE(comm.Open("COM6", 4800, 1, 1));
    EXPECT_TRUE(comm.Lost());
    LinkPort(6, pty.path);
    ASSERT_TRUE(comm.Reopen());
    struct termios tio;
    ASSERT_EQ(tcgetattr(comm.m_hComm, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B4800));
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    // A name that is no port keeps nothing to open.
    CComm none;
    EXPECT_FALSE(none.Open("LPT1", 9600, 0, 0));
    EXPECT_FALSE(none.Lost());
}

// Every open resolves the name afresh: a port opened while its name led nowhere (no link, and
// no such board port) opens once a link is made, and knows it never opened until then.
TEST_F(CommTest, APortOpenedWhileItsNameLedNowhereOpensWhereTheNameLeadsLater) {
    ASSERT_NE(access("/dev/ttyS31", F_OK), 0) << "the test needs COM32 to lead nowhere";
    CComm comm;
    ASSERT_FALSE(comm.Open("COM32", 9600, 0, 0));
    EXPECT_TRUE(comm.Lost());
    EXPECT_TRUE(comm.NeverOpened());
    EXPECT_EQ(comm.PortName(), "COM32");
    EXPECT_EQ(comm.OpenFailure().str(), "\n/dev/ttyS31: " + std::string(std::strerror(ENOENT)));
    EXPECT_FALSE(comm.Reopen());
    EXPECT_TRUE(comm.NeverOpened());

    LinkPort(32, pty.path);
    ASSERT_TRUE(comm.Reopen());
    EXPECT_FALSE(comm.NeverOpened());
    BYTE buf[2] = {7, 8};
    ASSERT_TRUE(comm.Write(buf, 2));
    EXPECT_EQ(pty.Drain(), (std::vector<unsigned char>{7, 8}));

    // Lost after it opened: a lost link, not a port that never opened.
    close(pty.master);
    pty.master = -1;
    EXPECT_TRUE(comm.HungUp());
    EXPECT_TRUE(comm.Lost());
    EXPECT_FALSE(comm.NeverOpened());
}

// The open port against what its name leads to now: the same device, however it is reached,
// keeps the port; another device, or none, closes it as lost, and Reopen opens the new one.
TEST_F(CommTest, APortWhoseNameLeadsToAnotherDeviceIsMoved) {
    CComm comm;
    ASSERT_TRUE(comm.Open("COM4", 19200, 1, 0));
    EXPECT_FALSE(comm.Moved());
    // The same terminal through a chain of links.
    ASSERT_EQ(symlink(pty.path.c_str(), "data/dev/alias"), 0);
    LinkPort(4, "alias");
    EXPECT_FALSE(comm.Moved());
    EXPECT_FALSE(comm.Lost());

    RawPty other;
    ASSERT_TRUE(other.Ok());
    LinkPort(4, other.path);
    EXPECT_TRUE(comm.Moved());
    EXPECT_TRUE(comm.Lost());
    EXPECT_EQ(comm.m_hComm, -1);
    ASSERT_TRUE(comm.Reopen());
    EXPECT_FALSE(comm.Moved());
    BYTE buf[2] = {1, 2};
    ASSERT_TRUE(comm.Write(buf, 2));
    EXPECT_EQ(other.Drain(), (std::vector<unsigned char>{1, 2}));
    EXPECT_TRUE(pty.Drain(50).empty());
    struct termios tio;
    ASSERT_EQ(tcgetattr(comm.m_hComm, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B19200));

    // The link removed: the name leads to the board's port, which is another device.
    ASSERT_EQ(unlink("data/dev/COM4"), 0);
    EXPECT_TRUE(comm.Moved());
    EXPECT_TRUE(comm.Lost());

    // Closed on purpose, or never opened: nothing to compare.
    CComm closed;
    EXPECT_FALSE(closed.Moved());
}

}  // namespace
