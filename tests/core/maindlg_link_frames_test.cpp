// How the request service takes a reply off each link against a scripted peer: replies that
// arrive in pieces, an exception reply (in pieces, or with bytes after it), a read reply
// shorter than asked for, bytes waiting before a request, and late replies of an earlier
// request, alone or in one segment with the reply awaited.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "tests/support/loopback.h"
#include "tests/support/scriptedpeer.h"
#include "tests/support/tempworkdir.h"

namespace {

using Bytes = std::vector<uint8_t>;

enum class Link { kSerial, kTcp };

std::string LinkName(const ::testing::TestParamInfo<Link>& info) {
    return info.param == Link::kSerial ? "Serial" : "Tcp";
}

void AppendCrc(Bytes& frame) {
    uint16_t crc = 0xFFFF;
    for (uint8_t b : frame) {
        crc ^= b;
        for (int i = 0; i < 8; ++i) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    frame.push_back(static_cast<uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<uint8_t>(crc >> 8));
}

// What the peer does with one request: bytes to send, each piece after a pause.
struct Piece {
    Bytes bytes;
    int pauseMs = 0;
};
// The request (serial: address, PDU; TCP: header, address, PDU) and its number from 0 on.
using Script = std::function<std::vector<Piece>(const Bytes& request, int n)>;

// The reply PDU (address, function, data) a proper instrument gives to a read of `count`
// registers holding value, value + 1, ...
Bytes ReadReply(uint8_t address, int count, uint16_t value) {
    Bytes pdu = {address, 0x03, static_cast<uint8_t>(2 * count)};
    for (int i = 0; i < count; ++i) {
        pdu.push_back(static_cast<uint8_t>((value + i) >> 8));
        pdu.push_back(static_cast<uint8_t>(value + i));
    }
    return pdu;
}

class FrameTest : public ::testing::TestWithParam<Link> {
protected:
    void SetUp() override {
        m_work.emplace("frametest");
        ASSERT_TRUE(m_work->Ok());
        headless::Install();
        if (Serial()) {
            char name[256];
            ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
            struct termios tio;
            tcgetattr(master, &tio);
            cfmakeraw(&tio);
            tcsetattr(master, TCSANOW, &tio);
            ASSERT_EQ(symlink(name, "data/dev/COM1"), 0);
            ASSERT_TRUE(dlg.m_comm[0].Open("COM1", 115200, 0, 0));
            dlg.m_nCommType = 0;
        } else {
            listener = ListenOnLoopback(port);
            ASSERT_GE(listener, 0);
            dlg.m_nCommType = 1;
        }
    }
    void TearDown() override {
        peer.reset();
        for (int fd : {listener, master, slave})
            if (fd >= 0) close(fd);
        dlg.m_comm[0].Close();
        dlg.m_tcp.Close();
        m_work.reset();
    }
    bool Serial() const { return GetParam() == Link::kSerial; }

    // Plays the instrument: each whole request (8 bytes on the serial line, a header and its
    // length on TCP) gets what the script says.
    void StartPeer(Script script) {
        peer.emplace(Serial() ? master : listener, !Serial(), [this, script](ScriptedPeer& p) {
            Bytes& in = p.In();
            for (;;) {
                const size_t len = Serial() ? 8u : (in.size() >= 6 ? 6u + (in[4] << 8 | in[5]) : 0u);
                if (len == 0 || in.size() < len) break;
                Bytes req(in.begin(), in.begin() + static_cast<long>(Serial() ? len - 2 : len));
                in.erase(in.begin(), in.begin() + static_cast<long>(len));
                for (const Piece& piece : script(req, requests)) p.Queue(piece.bytes, piece.pauseMs);
                ++requests;
            }
            return UINT64_MAX;
        });
        if (!Serial()) {
            dlg.m_tcp.Connect(0x7F000001u, port);
            ASSERT_EQ(dlg.m_tcp.m_bConnected, 1);
        }
    }

    // The frame of a reply PDU to a request: with the CRC, or with the request's header
    // (its transaction id moved by idShift).
    Bytes Frame(const Bytes& req, Bytes pdu, int idShift = 0) const {
        if (Serial()) {
            AppendCrc(pdu);
            return pdu;
        }
        const uint16_t id = static_cast<uint16_t>((req[0] << 8 | req[1]) + idShift);
        Bytes f = {static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id), 0, 0, static_cast<uint8_t>(pdu.size() >> 8),
                   static_cast<uint8_t>(pdu.size())};
        f.insert(f.end(), pdu.begin(), pdu.end());
        return f;
    }
    // The proper reply to a read of four registers holding value .. value + 3.
    Bytes Proper(const Bytes& req, uint16_t value, int idShift = 0) const { return Frame(req, ReadReply(1, 4, value), idShift); }

    // A read of four registers from 0x40: the first register's value, or -1 when it failed.
    int Read() {
        BYTE buf[32] = {0, 0x03, 0x00, 0x40, 0x00, 0x04};
        if (!dlg.Transact(buf, 3 + 8, 6, 0)) return -1;
        return numcodec::GetBE16(buf + 3) & 0xFFFF;
    }
    std::vector<CString> Boxes() const { return headless::MessageBoxTexts(); }
    // Waits until the peer has sent all it had for n requests.
    bool WaitAnswered(int n) {
        return headless::WaitFor([&] { return requests >= n && peer->Idle(); }, 10000);
    }
    // Waits until bytes the peer sent are at the program's end of the line.
    bool InputWaits() {
        struct pollfd pfd = {Serial() ? dlg.m_comm[0].m_hComm : dlg.m_tcp.m_socket, POLLIN, 0};
        return WaitForFds(&pfd, 1, 1000) == 1;
    }

    // Cuts a frame at the given offsets into pieces sent pauseMs apart.
    static std::vector<Piece> Cut(const Bytes& f, const std::vector<size_t>& at, int pauseMs) {
        std::vector<Piece> out;
        size_t from = 0;
        for (size_t to : at) {
            out.push_back({Bytes(f.begin() + static_cast<long>(from), f.begin() + static_cast<long>(to)), out.empty() ? 0 : pauseMs});
            from = to;
        }
        out.push_back({Bytes(f.begin() + static_cast<long>(from), f.end()), out.empty() ? 0 : pauseMs});
        return out;
    }

    std::optional<TempWorkDir> m_work;
    CMainDlg dlg;
    int master = -1, slave = -1;
    int listener = -1, port = 0;
    int requests = 0;  // taken by the peer so far
    std::optional<ScriptedPeer> peer;
};

TEST_P(FrameTest, AReplyInPiecesIsTakenWhole) {
    // Serial reply: 13 bytes (the exception frame's 5 among them); TCP: a 6-byte header and 11.
    const std::vector<std::vector<size_t>> cuts = {
        {1}, {2}, {3}, {5}, {6}, {7}, {12}, {2, 5}, {4, 6, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    };
    size_t which = 0;
    StartPeer([&](const Bytes& req, int n) { return Cut(Proper(req, static_cast<uint16_t>(0x100 * (n + 1))), cuts[which], 15); });
    for (size_t i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "cut " << i);
        which = i;
        EXPECT_EQ(Read(), static_cast<int>(0x100 * (i + 1)));
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(FrameTest, AnExceptionIsTakenAtItsFifthByteWholeOrInPieces) {
    // An exception in one piece, in two, byte by byte, and with bytes after it on the
    // serial line; every next read still gets its own reply.
    StartPeer([&](const Bytes& req, int n) -> std::vector<Piece> {
        if (n % 2 == 1) return {{Proper(req, 0x4242)}};
        const Bytes ex = Frame(req, {1, 0x83, 2});
        switch (n / 2) {
        case 0: return {{ex}};
        case 1: return Cut(ex, {Serial() ? 2u : 6u}, 20);
        case 2: return Cut(ex, {1, 2, 3, 4}, 10);
        default: {
            Bytes more = ex;
            if (Serial()) more.insert(more.end(), {0x55, 0x66, 0x77});
            return {{more}};
        }
        }
    });
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        headless::ClearMessageBoxes();
        EXPECT_EQ(Read(), -1);
        EXPECT_EQ(Boxes(), std::vector<CString>{"仪表返回异常码2"});
        headless::ClearMessageBoxes();
        EXPECT_EQ(Read(), 0x4242);
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_P(FrameTest, AReadReplyOfFewerRegistersIsNoReply) {
    // Two registers answered where four were asked for: a whole frame, but not the reply.
    StartPeer([&](const Bytes& req, int n) -> std::vector<Piece> {
        if (n == 0) return {{Frame(req, ReadReply(1, 2, 7))}};
        return {{Proper(req, 0x0909)}};
    });
    EXPECT_EQ(Read(), -1);
    EXPECT_EQ(Boxes(), std::vector<CString>{"接收数据错误"});
    headless::ClearMessageBoxes();
    EXPECT_EQ(Read(), 0x0909);
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(FrameTest, BytesWaitingBeforeARequestAreNotTakenForItsReply) {
    // Before each request the peer has sent something unasked: on the serial line any bytes;
    // on TCP a whole frame of another transaction, then two of them.
    StartPeer([&](const Bytes& req, int n) -> std::vector<Piece> {
        std::vector<Piece> out = {{Proper(req, static_cast<uint16_t>(0x1000 + n))}};
        if (n < 2) {
            // What comes a moment after the reply waits on the link for the next request.
            if (Serial()) {
                out.push_back({Bytes{0x01, 0x03, 0x08, 0xDE, 0xAD}, 1});
            } else {
                Bytes stale = Proper(req, 0x6666, 0x4000);
                if (n == 1) stale.insert(stale.end(), stale.begin(), stale.end());
                out.push_back({stale, 1});
            }
        }
        return out;
    });
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Read(), 0x1000 + i);
        // The unasked bytes are there before the next request goes out.
        ASSERT_TRUE(WaitAnswered(i + 1));
        if (i < 2) {
            ASSERT_TRUE(InputWaits());
        }
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(FrameTest, ALateReplyOfAnEarlierRequestIsNotTakenForTheNextOne) {
    // The first request is answered after its exchange gave up: the late reply comes before
    // the second request (serial) or in one segment with the second reply (TCP).
    StartPeer([&](const Bytes& req, int n) -> std::vector<Piece> {
        if (Serial()) {
            if (n == 0) return {{Proper(req, 0x1111), 2300}};
            return {{Proper(req, 0x2222)}};
        }
        if (n == 0) return {};
        Bytes both = Proper(req, 0x1111, -1);  // the first request's id
        const Bytes mine = Proper(req, 0x2222);
        both.insert(both.end(), mine.begin(), mine.end());
        return {{both}};
    });
    EXPECT_EQ(Read(), -1);
    const CString box = Serial() ? "与仪表通讯超时" : "接收数据错误";
    EXPECT_EQ(Boxes(), std::vector<CString>{box});
    ASSERT_TRUE(WaitAnswered(1));  // the late reply has gone out
    if (Serial()) {
        ASSERT_TRUE(InputWaits());
    }
    headless::ClearMessageBoxes();
    EXPECT_EQ(Read(), 0x2222);
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(FrameTest, PartOfALateFrameIsDroppedBeforeTheNextRequest) {
    // A frame cut short when its exchange gave up: its rest arrives later and must not be
    // read as the start of the next reply.
    StartPeer([&](const Bytes& req, int n) -> std::vector<Piece> {
        const Bytes f = Proper(req, 0x3333);
        // Beyond the pause that ends a serial read, and beyond the deadline of a TCP exchange.
        const int pause = Serial() ? 400 : 2300;
        if (n == 0) return {{Bytes(f.begin(), f.begin() + 4)}, {Bytes(f.begin() + 4, f.end()), pause}};
        return {{Proper(req, 0x4444)}};
    });
    EXPECT_EQ(Read(), -1);
    ASSERT_TRUE(WaitAnswered(1));  // the rest has arrived
    ASSERT_TRUE(InputWaits());
    headless::ClearMessageBoxes();
    EXPECT_EQ(Read(), 0x4444);
    EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(BothLinks, FrameTest, ::testing::Values(Link::kSerial, Link::kTcp), LinkName);

}  // namespace
