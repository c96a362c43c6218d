// The two ends of a line between the program and a peer in the same process: which of the
// program's descriptors leads to the peer, and whether bytes are still on their way between
// them. A pseudo-terminal hands bytes on within poll() on the end that receives them, so that
// nothing is ever on its way once both ends were looked at; a TCP connection's bytes may wait
// for the system's network work, which the ends' counts of bytes sent and received tell.
#pragma once

#include <cstdint>

namespace sim {

// The device number of the terminal fd is open on; 0 when it is no terminal.
uint64_t TerminalOf(int fd);

// The bytes `fd` has to read now, without waiting for any on their way; 0 for no descriptor.
int Readable(int fd);
// A pseudo-terminal's bytes reach the receiving end through a kernel worker, and a poll or read
// there that comes before it sleeps until it has run. This waits, awake, until `fd` has more than
// `had` bytes to read (a count that does not wait for the worker) or `limitUs` microseconds
// pass; what the end has to read then.
int AwaitReadable(int fd, int had, int limitUs);

// An IPv4 address and port, in network byte order as sockets hold them.
struct Endpoint {
    uint32_t ip = 0;
    uint16_t port = 0;
    bool operator==(const Endpoint&) const = default;
};
// The address the socket is bound to, and the one it is connected to; false when it has none.
bool LocalEndpoint(int fd, Endpoint* out);
bool RemoteEndpoint(int fd, Endpoint* out);

// Bytes that one end of a TCP connection sent and the other end's system has not taken in yet,
// either way; `client` opened the connection and `server` is the end that accepted it.
bool BytesOnTheirWay(int client, int server);

}  // namespace sim
