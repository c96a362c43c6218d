// Minimal raw clients for the simulator's own tests: bytes in, bytes out, nothing interpreted.
// Their waits take time from the platform clock (virtual under the headless backend).
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace simtest {

using Bytes = std::vector<uint8_t>;

// Reads until `want` bytes are there or `quietMs` pass without a byte.
inline Bytes ReadSome(int fd, size_t want, int quietMs) {
    Bytes got;
    while (got.size() < want) {
        pollfd pf{fd, POLLIN, 0};
        if (WaitForFds(&pf, 1, quietMs) <= 0) break;
        uint8_t buf[512];
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, want - got.size()));
        if (n <= 0) break;
        got.insert(got.end(), buf, buf + n);
    }
    return got;
}

class RawPort {
public:
    explicit RawPort(const std::string& path) {
        m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_fd >= 0) {
            termios t{};
            ::tcgetattr(m_fd, &t);
            ::cfmakeraw(&t);
            ::tcsetattr(m_fd, TCSANOW, &t);
        }
    }
    ~RawPort() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    void Send(const Bytes& b) const { [[maybe_unused]] ssize_t n = ::write(m_fd, b.data(), b.size()); }
    Bytes Read(size_t want, int quietMs = 300) const { return ReadSome(m_fd, want, quietMs); }
    Bytes Exchange(const Bytes& b, size_t want, int quietMs = 300) const {
        Send(b);
        return Read(want, quietMs);
    }

private:
    int m_fd = -1;
};

class RawTcp {
public:
    RawTcp(const std::string& ip, int port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, ip.c_str(), &sa.sin_addr);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RawTcp() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }
    void Send(const Bytes& b) const { ::send(m_fd, b.data(), b.size(), MSG_NOSIGNAL); }
    Bytes Read(size_t want, int quietMs = 300) const { return ReadSome(m_fd, want, quietMs); }
    // One recv call: what a single segment (or what has arrived so far) holds.
    Bytes RecvOnce(int waitMs = 1000) const {
        pollfd pf{m_fd, POLLIN, 0};
        if (WaitForFds(&pf, 1, waitMs) <= 0) return {};
        uint8_t buf[1024];
        ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        return n > 0 ? Bytes(buf, buf + n) : Bytes{};
    }
    Bytes Exchange(const Bytes& b, size_t want, int quietMs = 300) const {
        Send(b);
        return Read(want, quietMs);
    }

private:
    int m_fd = -1;
};

// An MBAP frame: transaction id, protocol 0, length, unit and PDU.
inline Bytes Mbap(uint16_t tid, uint8_t unit, const Bytes& pdu) {
    size_t len = pdu.size() + 1;
    Bytes f;
    f.reserve(7 + pdu.size());
    for (uint8_t b : {static_cast<uint8_t>(tid >> 8), static_cast<uint8_t>(tid), uint8_t{0}, uint8_t{0},
                      static_cast<uint8_t>(len >> 8), static_cast<uint8_t>(len), unit})
        f.push_back(b);
    for (uint8_t b : pdu) f.push_back(b);
    return f;
}

}  // namespace simtest
