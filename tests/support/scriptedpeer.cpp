/*
 * Plays one end of a pseudo-terminal or TCP line as a peer of the headless backend, which drives
 * it through Run. Each pass of Run moves arrived bytes into m_in, lets the step answer them, and
 * sends the queued pieces that are due on the virtual clock. Run then reports when it next has
 * something to do and which of the polled descriptors lead to this peer.
 */
#include "tests/support/scriptedpeer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

ScriptedPeer::ScriptedPeer(int fd, bool listening, Step step) : m_fd(fd), m_listening(listening), m_step(std::move(step)) {
    if (listening) {
        sim::LocalEndpoint(fd, &m_listen);
    } else {
        // The device number of the terminal's other side lets Run recognise descriptors opened on
        // it. When a lookup fails m_device stays 0, and Run then matches the master descriptor
        // alone.
        char name[128];
        struct stat st;
        if (::ptsname_r(fd, name, sizeof name) == 0 && ::stat(name, &st) == 0) m_device = st.st_rdev;
    }
    headless::AddPeer(*this);
}

ScriptedPeer::~ScriptedPeer() {
    headless::RemovePeer(*this);
    if (m_conn >= 0) ::close(m_conn);
}

void ScriptedPeer::Queue(Bytes bytes, int pauseMs) {
    // Due times chain from the last piece waiting: with the clock at 1000 and nothing queued,
    // pauses of 5 and 10 give 1005 and 1015. A negative pause counts as 0.
    const std::uint64_t after = m_out.empty() ? headless::Now() : m_out.back().due;
    m_out.push_back({std::move(bytes), after + static_cast<std::uint64_t>(std::max(0, pauseMs))});
}

size_t ScriptedPeer::SendNow(const Bytes& bytes) {
    const int fd = Line();
    size_t done = 0;
    // A short write continues from where it stopped; the first refusal ends the loop, and without
    // a connection the result is 0.
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t n = m_listening ? ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT)
                                      : ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

headless::Peer::Outlook ScriptedPeer::Run(const pollfd* fds, size_t count, bool* leads) {
    Outlook o;
    struct pollfd listen = {m_fd, POLLIN, 0};
    if (m_listening && m_conn < 0 && ::poll(&listen, 1, 0) > 0) {
        m_conn = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        // Each piece goes out as it is sent, not held back for the one before to be acknowledged.
        int one = 1;
        if (m_conn >= 0) ::setsockopt(m_conn, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    // Passes repeat until one neither reads nor sends, so the step sees input longer than one
    // buffer and runs again after its own pieces went out. The last pass's wake time stands.
    for (;;) {
        const int fd = Line();
        bool more = false;
        struct pollfd pf = {fd, POLLIN, 0};
        if (fd >= 0 && ::poll(&pf, 1, 0) > 0 && (pf.revents & POLLIN)) {
            uint8_t buf[4096];
            const ssize_t n = m_listening ? ::recv(fd, buf, sizeof buf, MSG_DONTWAIT) : ::read(fd, buf, sizeof buf);
            if (n > 0) {
                m_in.insert(m_in.end(), buf, buf + n);
                more = true;
            }
        }
        o.next = m_step(*this);
        while (!m_out.empty() && m_out.front().due <= headless::Now()) {
            SendNow(m_out.front().bytes);
            m_out.pop_front();
            more = true;
        }
        if (!more) break;
    }
    // Due times never decrease along the queue, so its front is the earliest piece.
    if (!m_out.empty()) o.next = std::min(o.next, m_out.front().due);
    for (size_t i = 0; i < count; ++i) {
        const int fd = fds[i].fd;
        if (fd < 0) continue;
        if (!m_listening) {
            if (fd == m_fd || (m_device != 0 && sim::TerminalOf(fd) == m_device)) leads[i] = true;
            continue;
        }
        sim::Endpoint to, from, conn;
        if (!sim::RemoteEndpoint(fd, &to) || !(to == m_listen)) continue;
        if (m_conn < 0) {  // the connection is on its way to be taken
            leads[i] = o.travelling = true;
            continue;
        }
        // Several clients may be connected to the listening port, so the descriptor's local end
        // must equal the remote end of the accepted connection.
        if (!sim::LocalEndpoint(fd, &from) || !sim::RemoteEndpoint(m_conn, &conn) || !(from == conn)) continue;
        leads[i] = true;
        if (sim::BytesOnTheirWay(fd, m_conn)) o.travelling = true;
    }
    return o;
}
