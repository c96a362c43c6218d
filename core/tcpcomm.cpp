#include "core/tcpcomm.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

// Monotonic milliseconds.
long long NowMs() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int MsUntil(long long deadline) {
    long long left = deadline - NowMs();
    return left <= 0 ? 0 : static_cast<int>(left);
}

bool SetBlocking(int fd, bool bBlocking) {
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0) return false;
    flags = bBlocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    return fcntl(fd, F_SETFL, flags) == 0;
}

bool SetTimeout(int fd, int opt, int ms) {
    struct timeval tv;
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    return setsockopt(fd, SOL_SOCKET, opt, &tv, sizeof tv) == 0;
}

// Reads exactly n bytes into p before the deadline. 1 done, 0 peer closed, -1 error or time-out.
int RecvAll(int fd, BYTE* p, int n, long long deadline) {
    int got = 0;
    while (got < n) {
        // A peer that keeps sending must not hold the exchange past its deadline.
        if (NowMs() >= deadline) return -1;
        struct pollfd pfd = {fd, POLLIN, 0};
        int rc = poll(&pfd, 1, MsUntil(deadline));
        if (rc < 0 && errno == EINTR) continue;
        if (rc <= 0) return -1;
        ssize_t r = recv(fd, p + got, static_cast<size_t>(n - got), MSG_DONTWAIT);
        if (r > 0) {
            got += static_cast<int>(r);
        } else if (r == 0) {
            return 0;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return -1;
        }
    }
    return 1;
}

}  // namespace

CTcpComm::CTcpComm() : m_socket(-1), m_bConnected(0), m_nLen(0), m_wTransId(0), m_llDeadline(0) {
    std::memset(m_buf, 0, sizeof m_buf);
}

CTcpComm::~CTcpComm() { Close(); }

void CTcpComm::Connect(DWORD dwIp, int nPort) {
    m_bConnected = 0;
    Close();

    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0) {
        m_socket = -1;
        return;
    }
    if (!SetBlocking(m_socket, false)) {
        Close();
        return;
    }

    struct sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(nPort));
    addr.sin_addr.s_addr = htonl(dwIp);
    if (connect(m_socket, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS) {
            Close();
            return;
        }
        struct pollfd pfd = {m_socket, POLLOUT, 0};
        int rc;
        do {
            rc = poll(&pfd, 1, kConnectTimeoutMs);
        } while (rc < 0 && errno == EINTR);
        // Writable also means "failed": only a socket without error is connected.
        int err = 0;
        socklen_t len = sizeof err;
        if (rc <= 0 || getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
            Close();
            return;
        }
    }

    if (!SetBlocking(m_socket, true) || !SetTimeout(m_socket, SO_SNDTIMEO, kSendTimeoutMs) ||
        !SetTimeout(m_socket, SO_RCVTIMEO, kReceiveTimeoutMs)) {
        Close();
        return;
    }
    m_bConnected = 1;
}

void CTcpComm::Close() {
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

BOOL CTcpComm::Send() {
    m_llDeadline = NowMs() + kReceiveTimeoutMs;
    BOOL ok = FALSE;
    if (m_socket >= 0 && m_nLen >= 0 && m_nLen <= kBufSize) {
        bool drained = false;
        BYTE stale[256];
        while (NowMs() < m_llDeadline) {
            ssize_t n = recv(m_socket, stale, sizeof stale, MSG_DONTWAIT);
            if (n > 0 || (n < 0 && errno == EINTR)) continue;
            drained = true;  // nothing more waiting, the peer closed, or an error the send will meet
            break;
        }
        int sent = 0;
        while (drained && sent < m_nLen) {
            ssize_t n = send(m_socket, m_buf + sent, static_cast<size_t>(m_nLen - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<int>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
            struct pollfd pfd = {m_socket, POLLOUT, 0};
            int rc = poll(&pfd, 1, MsUntil(m_llDeadline));
            if (rc == 0 || (rc < 0 && errno != EINTR)) break;  // the deadline passed, or an error
        }
        ok = drained && sent == m_nLen ? TRUE : FALSE;
    }
    std::memset(m_buf, 0, sizeof m_buf);
    return ok;
}

void CTcpComm::Receive() {
    m_nLen = -1;
    if (m_socket < 0) return;
    const long long deadline = m_llDeadline;
    for (;;) {
        int rc = RecvAll(m_socket, m_buf, kHeaderLen, deadline);
        if (rc <= 0) {
            m_nLen = rc == 0 ? 0 : -1;
            return;
        }
        int body = m_buf[4] * 256 + m_buf[5];
        if (body > kBufSize - kHeaderLen) return;  // not a frame this client can hold
        rc = RecvAll(m_socket, m_buf + kHeaderLen, body, deadline);
        if (rc <= 0) {
            m_nLen = rc == 0 ? 0 : -1;
            return;
        }
        WORD id = static_cast<WORD>(m_buf[0] * 256 + m_buf[1]);
        if (id == m_wTransId) {
            m_nLen = kHeaderLen + body;
            return;
        }
        std::memset(m_buf, 0, static_cast<size_t>(kHeaderLen + body));  // an answer to another request
    }
}
