// Replies that are complete frames but do not answer the request, and peers
// that never stop sending, against a scripted peer on both links.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "linkfixture.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "tests/support/loopback.h"
#include "tests/support/scriptedpeer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Modbus RTU CRC-16, bit by bit, low byte first on the wire.
void AppendCrc(Bytes& frame) {
    uint16_t crc = 0xFFFF;
    for (uint8_t b : frame) {
        crc ^= b;
        for (int i = 0; i < 8; ++i) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    frame.push_back(static_cast<uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<uint8_t>(crc >> 8));
}

enum class Link { kSerial, kTcp };

std::string LinkName(const ::testing::TestParamInfo<Link>& info) {
    return info.param == Link::kSerial ? "Serial" : "Tcp";
}

// What the peer answers to one request: a reply (address, function, data), and on the
// serial line bytes sent straight after its CRC.
struct Answer {
    Bytes pdu;
    Bytes trailing;
};
using Responder = std::function<Answer(const Bytes& request)>;

// A proper reply to a function 3 or 16 request; registers read hold first, first + 1, ...
Answer Proper(const Bytes& req, uint16_t first) {
    if (req[1] == 0x03) {
        const int count = req[5];
        Bytes pdu = {req[0], 0x03, static_cast<uint8_t>(2 * count)};
        for (int i = 0; i < count; ++i) {
            pdu.push_back(static_cast<uint8_t>((first + i) >> 8));
            pdu.push_back(static_cast<uint8_t>(first + i));
        }
        return {pdu, {}};
    }
    return {Bytes(req.begin(), req.begin() + 6), {}};
}

class ReplyCheckTest : public WorkDirTest, public ::testing::WithParamInterface<Link> {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        headless::Install();
        if (GetParam() == Link::kSerial) {
            ASSERT_TRUE(pty.Ok());
            LinkPort(1, pty.path);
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
        if (listener >= 0) close(listener);
        dlg.m_comm[0].Close();
        dlg.m_tcp.Close();
        WorkDirTest::TearDown();
    }

    // Plays the instrument: every request gets the responder's answer. On TCP a flooding
    // peer answers nothing and sends frames of other transactions without pause (a few
    // kilobytes every virtual millisecond, as far as the line takes them): from the first
    // request on (floodIds), or from the connect on, so that stale bytes wait before the
    // request (floodStale).
    void StartPeer(Responder respond, bool floodIds = false, bool floodStale = false) {
        if (GetParam() == Link::kSerial) {
            peer.emplace(pty.master, false, [respond](ScriptedPeer& p) {
                Bytes& in = p.In();
                // A read (8 bytes) or a write (9 and its data bytes).
                const size_t len = in.size() >= 7 && in[1] == 0x10 ? 9u + in[6] : 8u;
                if (in.size() < len) return UINT64_MAX;
                Bytes req(in.begin(), in.begin() + static_cast<long>(len) - 2);  // without the CRC
                in.erase(in.begin(), in.begin() + static_cast<long>(len));
                Answer a = respond(req);
                AppendCrc(a.pdu);
                a.pdu.insert(a.pdu.end(), a.trailing.begin(), a.trailing.end());
                p.Queue(a.pdu);
                return UINT64_MAX;
            });
            return;
        }
        floodEnd = floodStale ? headless::Now() + kFloodMs : 0;
        uint16_t other = 0;
        std::uint64_t flooded = UINT64_MAX;  // the virtual ms of the last few kilobytes
        peer.emplace(listener, true, [this, respond, floodIds, floodStale, other, flooded](ScriptedPeer& p) mutable {
            Bytes& in = p.In();
            while (in.size() >= 6 && in.size() >= 6u + (in[4] << 8 | in[5])) {
                const size_t len = 6u + (in[4] << 8 | in[5]);
                Bytes req(in.begin() + 6, in.begin() + static_cast<long>(len));
                Bytes frame(in.begin(), in.begin() + 4);
                in.erase(in.begin(), in.begin() + static_cast<long>(len));
                Answer a = respond(req);
                frame.push_back(static_cast<uint8_t>(a.pdu.size() >> 8));
                frame.push_back(static_cast<uint8_t>(a.pdu.size()));
                frame.insert(frame.end(), a.pdu.begin(), a.pdu.end());
                // A flooding peer never answers.
                if (!floodIds && !floodStale) p.Queue(frame);
                if (floodIds && floodEnd == 0) floodEnd = headless::Now() + kFloodMs;
            }
            // A link that ignored the flood would wait this long.
            if (p.Line() < 0 || headless::Now() >= floodEnd) return UINT64_MAX;
            if (flooded == headless::Now()) return flooded + 1;
            flooded = headless::Now();
            // Frames of other transactions, a few kilobytes at a time.
            Bytes junk;
            while (junk.size() < 4096) {
                // Ids with the high bit set: never one the client has used.
                const uint16_t id = static_cast<uint16_t>(0x8000 | (other++ & 0x7FFF));
                Bytes f = {static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id), 0, 0, 0, 5, 1, 3, 2, 0, 0};
                junk.insert(junk.end(), f.begin(), f.end());
            }
            p.SendNow(junk);
            return headless::Now() + 1;
        });
        dlg.m_tcp.Connect(0x7F000001u, port);
        ASSERT_EQ(dlg.m_tcp.m_bConnected, 1);
    }

    // Waits until bytes the peer sent are at the program's end of the line.
    bool InputWaits() {
        struct pollfd pfd = {GetParam() == Link::kSerial ? dlg.m_comm[0].m_hComm : dlg.m_tcp.m_socket, POLLIN, 0};
        return WaitForFds(&pfd, 1, 1000) == 1;
    }

    BOOL Read(int first, int count, BYTE* buf) {
        buf[1] = 0x03;
        buf[2] = static_cast<BYTE>(first >> 8);
        buf[3] = static_cast<BYTE>(first);
        buf[4] = 0;
        buf[5] = static_cast<BYTE>(count);
        return dlg.Transact(buf, 3 + 2 * count, 6, 0);
    }
    BOOL Write(int first, int count, BYTE* buf) {
        buf[1] = 0x10;
        buf[2] = static_cast<BYTE>(first >> 8);
        buf[3] = static_cast<BYTE>(first);
        buf[4] = 0;
        buf[5] = static_cast<BYTE>(count);
        buf[6] = static_cast<BYTE>(2 * count);
        for (int i = 0; i < 2 * count; ++i) buf[7 + i] = static_cast<BYTE>(i);
        return dlg.Transact(buf, 6, 7 + 2 * count, 0);
    }

    static constexpr std::uint64_t kFloodMs = 6000;

    RawPty pty;
    int listener = -1;
    int port = 0;
    std::uint64_t floodEnd = 0;  // virtual ms; 0 while a flood of other transactions waits for a request
    std::optional<ScriptedPeer> peer;
    CMainDlg dlg;
};

struct MismatchCase {
    const char* what;
    bool write;                            // function 16 (else 3, four registers)
    std::function<void(Answer&)> change;   // applied to the proper reply; null: none
};

TEST_P(ReplyCheckTest, AReplyThatDoesNotAnswerTheRequestFails) {
    const MismatchCase cases[] = {
        {"proper read", false, nullptr},
        {"proper write", true, nullptr},
        // The frame's length is right for four registers; its byte count is not.
        {"byte count short", false, [](Answer& a) { a.pdu[2] = 6; }},
        {"byte count long", false, [](Answer& a) { a.pdu[2] = 10; }},
        {"byte count zero", false, [](Answer& a) { a.pdu[2] = 0; }},
        {"other start", true, [](Answer& a) { a.pdu[3] ^= 1; }},
        {"other start, high byte", true, [](Answer& a) { a.pdu[2] ^= 0x80; }},
        {"fewer registers confirmed", true, [](Answer& a) { a.pdu[5] = 2; }},
        {"more registers confirmed", true, [](Answer& a) { a.pdu[4] = 1; }},
    };
    const MismatchCase* shared = nullptr;
    StartPeer([&shared](const Bytes& req) {
        Answer a = Proper(req, 0x0101);
        const MismatchCase* c = shared;
        if (c && c->change) c->change(a);
        return a;
    });
    for (const MismatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        shared = &c;
        headless::ClearMessageBoxes();
        BYTE buf[32] = {};
        const BOOL ok = c.write ? Write(0x0120, 4, buf) : Read(0x0040, 4, buf);
        if (!c.change) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(headless::MessageBoxTexts().empty());
            if (!c.write) {
                EXPECT_EQ(numcodec::GetBE16(buf + 3 + 6), 0x0104);
            }
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"接收数据错误"});
    }
}

TEST_P(ReplyCheckTest, BytesAfterACompleteReplyAreNotTakenIntoTheNextOne) {
    // The first reply is followed by what looks like a reply of its own.
    int n = 0;
    StartPeer([&n](const Bytes& req) {
        Answer a = Proper(req, n == 0 ? 0x1111 : 0x2222);
        if (n++ == 0) {
            a.trailing = Proper(req, 0x3333).pdu;
            AppendCrc(a.trailing);
        }
        return a;
    });
    BYTE buf[16] = {};
    ASSERT_TRUE(Read(0x50, 1, buf));
    EXPECT_EQ(numcodec::GetBE16(buf + 3), 0x1111);
    if (GetParam() == Link::kSerial) {  // the trailing bytes have arrived
        ASSERT_TRUE(InputWaits());
    }
    ASSERT_TRUE(Read(0x50, 1, buf));
    EXPECT_EQ(numcodec::GetBE16(buf + 3), 0x2222);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(BothLinks, ReplyCheckTest, ::testing::Values(Link::kSerial, Link::kTcp), LinkName);

class FloodTest : public ReplyCheckTest {};

TEST_P(FloodTest, APeerThatKeepsSendingCannotHoldTheExchange) {
    struct Case {
        const char* what;
        bool floodIds;
        bool floodStale;
    };
    for (const Case& c : {Case{"frames of other transactions after the request", true, false},
                          Case{"stale bytes before the request", false, true}}) {
        SCOPED_TRACE(c.what);
        StartPeer([](const Bytes& req) { return Proper(req, 7); }, c.floodIds, c.floodStale);
        Sleep(50);  // the flood has begun
        headless::ClearMessageBoxes();
        BYTE buf[16] = {};
        const std::uint64_t start = headless::Now();
        EXPECT_FALSE(Read(0x10, 1, buf));
        const std::uint64_t took = headless::Now() - start;
        EXPECT_GE(took, static_cast<std::uint64_t>(CTcpComm::kReceiveTimeoutMs));
        EXPECT_LE(took, static_cast<std::uint64_t>(CTcpComm::kReceiveTimeoutMs) + 1);
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"接收数据错误"});
        peer.reset();
        dlg.m_tcp.Close();
    }
}

INSTANTIATE_TEST_SUITE_P(TcpOnly, FloodTest, ::testing::Values(Link::kTcp), LinkName);

}  // namespace
