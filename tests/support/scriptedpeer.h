// The far end of one line, played by the test on its own thread and the virtual clock: it is a
// peer of the headless backend (platform/headless.h), so it runs whenever the program or the
// test waits, and a wait on the line ends when what the script sent is there, or when the
// clock reaches what the script has it send later.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/headless.h"
#include "tests/sim/lineends.h"

class ScriptedPeer : private headless::Peer {
public:
    using Bytes = std::vector<uint8_t>;
    // Runs whenever the peer does: takes what it answers from In(), queues what to send, and
    // returns the virtual time it wants to run again of its own accord (UINT64_MAX: none).
    using Step = std::function<std::uint64_t(ScriptedPeer&)>;

    // `fd` is a pseudo-terminal's master, or a listening TCP socket whose first connection the
    // peer takes (and closes at its end); `fd` stays the caller's.
    ScriptedPeer(int fd, bool listening, Step step);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    // What arrived and the step has not taken yet.
    Bytes& In() { return m_in; }
    // Sends bytes pauseMs after the piece queued before them went out (after now when none waits).
    void Queue(Bytes bytes, int pauseMs = 0);
    // Sends what the line takes of bytes now, without waiting; the number of bytes it took.
    size_t SendNow(const Bytes& bytes);
    // Everything queued has gone out.
    bool Idle() const { return m_out.empty(); }
    // The line: the master, or the connection taken (-1 before one is).
    int Line() const { return m_listening ? m_conn : m_fd; }

private:
    struct Piece {
        Bytes bytes;
        std::uint64_t due;
    };
    Outlook Run(const pollfd* fds, size_t count, bool* leads) override;

    int m_fd;
    bool m_listening;
    Step m_step;
    int m_conn = -1;
    std::uint64_t m_device = 0;  // the pseudo-terminal's device number
    sim::Endpoint m_listen;
    Bytes m_in;
    std::deque<Piece> m_out;
};
