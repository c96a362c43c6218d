/*
 * Gives a link test its own temporary directory and a pseudo-terminal whose master end plays the
 * instrument. LinkPort works on relative paths, so it counts on SetUp having entered that
 * directory. Bytes go out at once through Send or wait in a queue filled by SendAfter; Run, called
 * by the headless backend, writes those that have come due and reports when the next are.
 */
#include "linkfixture.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

#include "platform/clock.h"
#include "tests/sim/lineends.h"

void WorkDirTest::SetUp() {
    m_work.emplace("linktest");
    ASSERT_TRUE(m_work->Ok());
}

void WorkDirTest::TearDown() { m_work.reset(); }

void WorkDirTest::LinkPort(int n, const std::string& target) {
    std::string link = "data/dev/COM" + std::to_string(n);
    // symlink fails when the name already exists, so an earlier link goes first; a missing one
    // does no harm.
    unlink(link.c_str());
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
}

RawPty::RawPty() {
    char name[256];
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        // With -1 in both, Ok() is false and the destructor closes nothing.
        master = slave = -1;
        return;
    }
    path = name;
    struct termios tio;
    tcgetattr(master, &tio);
    cfmakeraw(&tio);
    tcsetattr(master, TCSANOW, &tio);
    // The slave stays open here so that the master never sees a hang-up
    // while the port under test is closed and opened again.
    m_device = sim::TerminalOf(slave);
    headless::AddPeer(*this);
}

RawPty::~RawPty() {
    headless::RemovePeer(*this);
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
}

void RawPty::SendAfter(DWORD ms, std::vector<unsigned char> bytes) {
    const std::uint64_t due = headless::Now() + ms;
    // upper_bound puts equal due times in call order: 100, 200 plus a new 100 gives 100, 100, 200
    // with the new one second.
    auto at = std::upper_bound(m_later.begin(), m_later.end(), due, [](std::uint64_t d, const auto& l) { return d < l.first; });
    m_later.insert(at, {due, std::move(bytes)});
}

headless::Peer::Outlook RawPty::Run(const pollfd* fds, size_t count, bool* leads) {
    while (!m_later.empty() && m_later.front().first <= headless::Now()) {
        Send(m_later.front().second);
        m_later.erase(m_later.begin());
    }
    // The port under test holds its own descriptor, so it is matched by terminal, not by number.
    for (size_t i = 0; i < count; ++i)
        if (fds[i].fd >= 0 && (fds[i].fd == master || (m_device != 0 && sim::TerminalOf(fds[i].fd) == m_device))) leads[i] = true;
    Outlook o;
    if (!m_later.empty()) o.next = m_later.front().first;
    return o;
}

void RawPty::Send(const std::vector<unsigned char>& bytes) const {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part, so the rest is offered again.
        ssize_t n = write(master, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::vector<unsigned char> RawPty::Drain(int ms) const {
    std::vector<unsigned char> out;
    for (;;) {
        struct pollfd pfd = {master, POLLIN, 0};
        // The wait starts afresh after each read, so ms limits the silence, not the total.
        if (WaitForFds(&pfd, 1, ms) <= 0) break;
        unsigned char buf[512];
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}
