#include "tests/sim/lineends.h"

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <sched.h>
#include <time.h>

#include <cstddef>

namespace sim {

namespace {

bool Endpoints(int fd, Endpoint* out, bool remote) {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    const int rc = remote ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&a), &len)
                          : ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    if (rc != 0 || a.sin_family != AF_INET) return false;
    out->ip = a.sin_addr.s_addr;
    out->port = a.sin_port;
    return true;
}

// What one end of a connection counts: its bytes the other end acknowledged (the SYN of the
// end that opened counts one), the bytes it received (a FIN counts one), and its bytes not
// acknowledged yet. `counts` is false where the system does not give the first two.
struct Counts {
    uint64_t acked = 0, received = 0;
    int unacked = 0;
    bool counts = false;
};

Counts CountsOf(int fd) {
    Counts c;
    tcp_info ti{};
    socklen_t len = sizeof ti;
    constexpr socklen_t kNeeded = offsetof(tcp_info, tcpi_bytes_received) + sizeof ti.tcpi_bytes_received;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &ti, &len) == 0 && len >= kNeeded) {
        c.acked = ti.tcpi_bytes_acked;
        c.received = ti.tcpi_bytes_received;
        c.counts = true;
    }
    if (::ioctl(fd, SIOCOUTQ, &c.unacked) != 0) c.unacked = 1;  // unknown: on its way
    return c;
}

}  // namespace

uint64_t TerminalOf(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return 0;
    return st.st_rdev;
}

bool LocalEndpoint(int fd, Endpoint* out) { return Endpoints(fd, out, false); }
bool RemoteEndpoint(int fd, Endpoint* out) { return Endpoints(fd, out, true); }

bool BytesOnTheirWay(int client, int server) {
    const Counts c = CountsOf(client), s = CountsOf(server);
    const bool counts = c.counts && s.counts;
    // Acknowledged bytes have arrived. Unacknowledged ones may have arrived too (the
    // acknowledgement is held back a while): then the receiving end counts them. The client's
    // acknowledged bytes include its SYN, which the server does not count among those received.
    if (c.unacked > 0 && !(counts && s.received == c.acked - 1 + static_cast<uint64_t>(c.unacked))) return true;
    if (s.unacked > 0 && !(counts && c.received == s.acked + static_cast<uint64_t>(s.unacked))) return true;
    return false;
}

int Readable(int fd) {
    int n = 0;
    return ::ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
}

int AwaitReadable(int fd, int had, int limitUs) {
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        const int n = Readable(fd);
        if (n > had) return n;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if ((now.tv_sec - start.tv_sec) * 1000000 + (now.tv_nsec - start.tv_nsec) / 1000 >= limitUs) return n;
        sched_yield();
    }
}

}  // namespace sim
