#include "core/tcpcomm.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/numcodec.h"
#include "platform/clock.h"
#include "platform/textcodec.h"

namespace {

// Milliseconds of the process's one clock (real, or a test's virtual one).
long long NowMs() { return static_cast<long long>(GetTickCount64()); }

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

// Waits for input and takes what there is, up to n bytes, before the deadline. The byte count,
// 0 when the peer closed, -1 on error or time-out (*pErr: the connection's errno, 0 on time-out).
int RecvSome(int fd, BYTE* p, int n, long long deadline, int* pErr) {
    *pErr = 0;
    for (;;) {
        // A peer that keeps sending must not hold the exchange past its deadline.
        if (NowMs() >= deadline) return -1;
        struct pollfd pfd = {fd, POLLIN, 0};
        int rc = WaitForFds(&pfd, 1, MsUntil(deadline));
        if (rc < 0 && errno == EINTR) continue;
        if (rc <= 0) return -1;
        ssize_t r = recv(fd, p, static_cast<size_t>(n), MSG_DONTWAIT);
        if (r >= 0) return static_cast<int>(r);
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            *pErr = errno;
            return -1;
        }
    }
}

}  // namespace

CTcpComm::CTcpComm() : m_socket(-1), m_bConnected(0), m_nLen(0), m_wTransId(0), m_llDeadline(0), m_bStale(false) {
    std::memset(m_buf, 0, sizeof m_buf);
}

CTcpComm::~CTcpComm() { Close(); }

void CTcpComm::Connect(DWORD dwIp, int nPort) {
    m_bConnected = 0;
    CloseSocket();
    m_bKept = true;
    m_dwKeptIp = dwIp;
    m_nKeptPort = nPort;
    auto fail = [this](int err) {
        m_nFailError = err;
        CloseSocket();
    };

    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0) {
        m_socket = -1;
        m_nFailError = errno;
        return;
    }
    if (!SetBlocking(m_socket, false)) return fail(errno);

    struct sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(nPort));
    addr.sin_addr.s_addr = htonl(dwIp);
    if (connect(m_socket, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS) return fail(errno);
        struct pollfd pfd = {m_socket, POLLOUT, 0};
        int rc;
        do {
            rc = WaitForFds(&pfd, 1, kConnectTimeoutMs);
        } while (rc < 0 && errno == EINTR);
        if (rc < 0) return fail(errno);
        if (rc == 0) return fail(ETIMEDOUT);
        // Writable also means "failed": only a socket without error is connected.
        int err = 0;
        socklen_t len = sizeof err;
        if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return fail(errno);
        if (err != 0) return fail(err);
    }

    // A request goes out at once, whatever is still unacknowledged.
    int one = 1;
    if (!SetBlocking(m_socket, true) || setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0 ||
        !SetTimeout(m_socket, SO_SNDTIMEO, kSendTimeoutMs) ||
        !SetTimeout(m_socket, SO_RCVTIMEO, kReceiveTimeoutMs))
        return fail(errno);
    m_bConnected = 1;
    ++m_nConnections;
    m_bStale = false;
}

void CTcpComm::Reconnect() {
    if (m_bKept) Connect(m_dwKeptIp, m_nKeptPort);
}

void CTcpComm::Close() {
    m_bKept = false;
    m_bConnected = 0;
    CloseSocket();
}

void CTcpComm::CloseSocket() {
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

void CTcpComm::Lose(int err) {
    m_bConnected = 0;
    m_nFailError = err;
    CloseSocket();
}

bool CTcpComm::PeerGone() {
    if (m_socket < 0 || !m_bConnected) return false;
    struct pollfd pfd = {m_socket, POLLIN | POLLRDHUP, 0};
    if (::poll(&pfd, 1, 0) <= 0 || !(pfd.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))) return false;
    int err = 0;
    socklen_t len = sizeof err;
    getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &err, &len);
    Lose(err);
    return true;
}

CString CTcpComm::LinkFailure() const {
    int o[4];
    numcodec::UnpackIpv4FirstHigh(m_dwKeptIp, o);
    CString text = CString::Formatted("%d.%d.%d.%d:%d: ", o[0], o[1], o[2], o[3], m_nKeptPort);
    return text + (m_nFailError != 0 ? CString(platform::SystemErrorText(m_nFailError).c_str()) : CString("对方关闭了连接"));
}

BOOL CTcpComm::Send() {
    m_llDeadline = NowMs() + kReceiveTimeoutMs;
    if (m_socket < 0 || m_nLen < 0 || m_nLen > kBufSize) return FALSE;
    if (m_bStale) {
        bool drained = false;
        BYTE stale[256];
        while (NowMs() < m_llDeadline) {
            ssize_t n = recv(m_socket, stale, sizeof stale, MSG_DONTWAIT);
            if (n > 0 || (n < 0 && errno == EINTR)) continue;
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                Lose(n == 0 ? 0 : errno);  // the peer closed or reset the connection
                return FALSE;
            }
            drained = true;  // nothing more waiting
            break;
        }
        if (!drained) return FALSE;
        m_bStale = false;
    }
    int sent = 0;
    while (sent < m_nLen) {
        ssize_t n = send(m_socket, m_buf + sent, static_cast<size_t>(m_nLen - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            Lose(errno);  // reset, or no route any more
            return FALSE;
        }
        struct pollfd pfd = {m_socket, POLLOUT, 0};
        int rc = WaitForFds(&pfd, 1, MsUntil(m_llDeadline));
        if (rc == 0 || (rc < 0 && errno != EINTR)) break;  // the deadline passed, or an error
    }
    // A reply to a request that did not go out whole may still come.
    if (sent != m_nLen) m_bStale = true;
    return sent == m_nLen ? TRUE : FALSE;
}

void CTcpComm::Receive() {
    m_nLen = -1;
    if (m_socket < 0) return;
    // Until it ends on our frame and nothing after it, the exchange leaves bytes behind.
    m_bStale = true;
    int start = 0;  // the frame being looked at begins here
    int have = 0;   // bytes in m_buf
    for (;;) {
        const int avail = have - start;
        int frame = kBufSize + 1;  // unknown until the header is in
        if (avail >= kHeaderLen) {
            const BYTE* h = m_buf + start;
            const int body = h[4] * 256 + h[5];
            if (body > kBufSize - kHeaderLen) return;  // not a frame this client can hold
            frame = kHeaderLen + body;
        }
        if (avail >= frame) {
            const BYTE* h = m_buf + start;
            if (static_cast<WORD>(h[0] * 256 + h[1]) == m_wTransId) {
                if (start > 0) std::memmove(m_buf, h, static_cast<size_t>(frame));
                m_nLen = frame;
                m_bStale = avail > frame;
                return;
            }
            start += frame;  // an answer to another request
            continue;
        }
        if (start > 0 && (have == kBufSize || start == have)) {
            std::memmove(m_buf, m_buf + start, static_cast<size_t>(avail));
            have = avail;
            start = 0;
        }
        int err = 0;
        const int n = RecvSome(m_socket, m_buf + have, kBufSize - have, m_llDeadline, &err);
        if (n <= 0) {
            m_nLen = n;
            // A time-out leaves the connection; a close or reset by the peer loses it.
            if (n == 0 || err != 0) Lose(err);
            return;
        }
        have += n;
    }
}
