/*
 * Plays two serial devices on pseudo-terminals and answers the program under test with
 * configurable replies. Start opens the terminals and hands the work either to the headless
 * backend, which calls Run, or to a thread in RunThread; both end up in Serve. Serve collects
 * bytes and passes complete lines to OnCalibratorLine and complete frames to OnBoxBytes, which log
 * them, call the test's callback and write the answer. The mutex guards the log, the answers and
 * the callbacks, while the receive buffers are touched by the serving side alone. Stop ends
 * serving before it closes the descriptors.
 */
#include "tests/sim/auxsim.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "tests/sim/lineends.h"

namespace sim {

namespace {

// Writes the whole buffer despite partial writes. The masters are non-blocking, so a full terminal
// gives EAGAIN, and the loop then waits up to 100 ms for room before trying again. On other errors
// the rest is dropped without a report.
void WriteAll(int fd, const void* data, size_t len) {
    const char* p = static_cast<const char*>(data);
    while (len > 0) {
        ssize_t n = ::write(fd, p, len);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                pollfd pf{fd, POLLOUT, 0};
                ::poll(&pf, 1, 100);
                continue;
            }
            return;
        }
        p += n;
        len -= static_cast<size_t>(n);
    }
}

}  // namespace

AuxSim::AuxSim() = default;

AuxSim::~AuxSim() { Stop(); }

// Raw mode turns off echo and line-end translation, so CR, LF and binary frame bytes pass
// unchanged. The caller keeps the slave open as well: on Linux the master would otherwise report a
// hang-up whenever the program closes its side.
bool AuxSim::OpenPty(int* pMaster, int* pSlave, std::string* pPath) {
    char name[128] = {};
    if (::openpty(pMaster, pSlave, name, nullptr, nullptr) != 0) return false;
    termios t{};
    ::tcgetattr(*pSlave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(*pSlave, TCSANOW, &t);
    ::fcntl(*pMaster, F_SETFD, FD_CLOEXEC);
    ::fcntl(*pSlave, F_SETFD, FD_CLOEXEC);
    ::fcntl(*pMaster, F_SETFL, ::fcntl(*pMaster, F_GETFL) | O_NONBLOCK);
    *pPath = name;
    return true;
}

bool AuxSim::Start() {
    // Already running, in either mode: a second Start changes nothing.
    if (m_thread.joinable() || m_peer) return true;
    if (!OpenPty(&m_calMaster, &m_calSlave, &m_calPath) || !OpenPty(&m_boxMaster, &m_boxSlave, &m_boxPath) ||
        ::pipe(m_wake) != 0) {
        // Stop copes with a partial start, because it skips descriptors that are still -1.
        Stop();
        return false;
    }
    // Kept so that Run can recognise these terminals among descriptors the program opened itself.
    m_calDevice = TerminalOf(m_calSlave);
    m_boxDevice = TerminalOf(m_boxSlave);
    // Must be cleared before the thread starts; after an earlier Stop it is still true, and
    // RunThread would return at once.
    m_stop = false;
    m_peer = headless::Installed();
    if (m_peer) headless::AddPeer(*this);
    else m_thread = std::thread([this] { RunThread(); });
    return true;
}

// May be called repeatedly, and also runs from the destructor and from a failed Start. Configured
// answers, callbacks and the log are left as they are.
void AuxSim::Stop() {
    m_stop = true;
    // The thread sleeps in poll without a timeout, so setting the flag is not enough; a byte in
    // the pipe wakes it.
    if (m_wake[1] >= 0) {
        const char c = 0;
        (void)!::write(m_wake[1], &c, 1);
    }
    if (m_thread.joinable()) m_thread.join();
    if (m_peer) headless::RemovePeer(*this);
    m_peer = false;
    // Closed only after the thread has been joined or the peer removed, so nothing polls a
    // descriptor that is gone. Resetting to -1 keeps a second Stop from closing it again.
    for (int* fd : {&m_calMaster, &m_calSlave, &m_boxMaster, &m_boxSlave, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    for (const std::string& l : m_links) ::unlink(l.c_str());
    m_links.clear();
}

bool AuxSim::Link(const std::string& path, int n, const std::string& dataDir, std::vector<std::string>* links) {
    // The path is empty until its terminal has been opened, so linking needs a Start first.
    if (path.empty()) return false;
    const std::string dir = dataDir + "/dev";
    ::mkdir(dataDir.c_str(), 0755);
    ::mkdir(dir.c_str(), 0755);
    // With n = 3 the link is dataDir/dev/COM3. An older entry of that name is removed first,
    // because symlink fails on an existing one.
    const std::string link = dir + "/COM" + std::to_string(n);
    ::unlink(link.c_str());
    if (::symlink(path.c_str(), link.c_str()) != 0) return false;
    links->push_back(link);
    return true;
}

bool AuxSim::LinkCalibrator(int n, const std::string& dataDir) { return Link(m_calPath, n, dataDir, &m_links); }
bool AuxSim::LinkTermBox(int n, const std::string& dataDir) { return Link(m_boxPath, n, dataDir, &m_links); }

void AuxSim::SetAnswer(const std::string& command, Answer answer) {
    std::lock_guard<std::mutex> lock(m_mx);
    // Matches the full command text and stays in force until it is set again for the same command.
    m_answers[command] = answer;
}

// The callback runs on whichever thread serves, without the mutex held. An empty function turns it
// off.
void AuxSim::OnSource(std::function<void(double)> callback) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_onSource = std::move(callback);
}

void AuxSim::OnRoute(std::function<void(uint8_t)> callback) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_onRoute = std::move(callback);
}

void AuxSim::SetBoxAnswer(BoxAnswer answer) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_boxAnswer = answer;
}

std::vector<std::string> AuxSim::Log() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_log;
}

void AuxSim::ClearLog() {
    std::lock_guard<std::mutex> lock(m_mx);
    m_log.clear();
}

void AuxSim::RunThread() {
    while (!m_stop) {
        pollfd pf[3] = {{m_calMaster, POLLIN, 0}, {m_boxMaster, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        const int n = ::poll(pf, 3, -1);
        // An interrupted poll is not an end: revents are still zero, so the loop goes on to a
        // Serve that finds nothing or takes what has just arrived.
        if (n < 0 && errno != EINTR) break;
        if (pf[2].revents) break;
        Serve();
    }
}

headless::Peer::Outlook AuxSim::Run(const pollfd* fds, size_t count, bool* leads) {
    Serve();
    for (size_t i = 0; i < count; ++i) {
        // Zero stands for no match and is skipped, so an unused slot cannot equal a device number
        // that is still zero.
        const uint64_t device = fds[i].fd >= 0 ? TerminalOf(fds[i].fd) : 0;
        if (device != 0 && (device == m_calDevice || device == m_boxDevice)) leads[i] = true;
    }
    return {};  // it answers at once and does nothing of its own accord
}

void AuxSim::Serve() {
    pollfd pf[2] = {{m_calMaster, POLLIN, 0}, {m_boxMaster, POLLIN, 0}};
    // The zero timeout makes this drain what is there and return without waiting, as Run is called
    // on the test's own thread.
    while (::poll(pf, 2, 0) > 0) {
        char buf[256];
        if (pf[0].revents & POLLIN) {
            const ssize_t got = ::read(m_calMaster, buf, sizeof buf);
            for (ssize_t i = 0; i < got; ++i) {
                // Lines may arrive in pieces; an unfinished one stays in m_calRx until a later
                // read brings the LF. "SD1.5" followed by CR LF is handed on as "SD1.5".
                if (buf[i] == '\n') {
                    std::string line = m_calRx;
                    m_calRx.clear();
                    if (!line.empty() && line.back() == '\r') line.pop_back();
                    OnCalibratorLine(line);
                } else {
                    m_calRx += buf[i];
                }
            }
        }
        if (pf[1].revents & POLLIN) {
            const ssize_t got = ::read(m_boxMaster, buf, sizeof buf);
            for (ssize_t i = 0; i < got; ++i) m_boxRx.push_back(static_cast<uint8_t>(buf[i]));
            OnBoxBytes();
        }
        if (!((pf[0].revents | pf[1].revents) & POLLIN)) break;  // a hang-up alone: nothing to take
    }
}

void AuxSim::OnCalibratorLine(const std::string& line) {
    Answer answer = Answer::kOk;
    std::function<void(double)> onSource;
    {
        // Held just long enough to log and copy the settings. The callback runs after release, so
        // it may call SetAnswer or Log without deadlocking on this non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mx);
        m_log.push_back("CAL " + line);
        auto it = m_answers.find(line);
        if (it != m_answers.end()) answer = it->second;
        onSource = m_onSource;
    }
    // "SD1.5" calls back with 1.5, while a bare "SD" does not. A refused or unanswered command
    // leaves the source alone, and the callback finishes before "OK" is sent, so its effect is in
    // place when the program reads the reply.
    if (answer == Answer::kOk && onSource && line.size() > 2 && line.compare(0, 2, "SD") == 0)
        onSource(std::strtod(line.c_str() + 2, nullptr));
    switch (answer) {
    case Answer::kOk: WriteAll(m_calMaster, "OK\r\n", 4); break;
    case Answer::kErr: WriteAll(m_calMaster, "ERR 1\r\n", 7); break;
    case Answer::kSilent: break;
    case Answer::kEndless: {
        const std::string junk(60, 'X');
        WriteAll(m_calMaster, junk.data(), junk.size());
        break;
    }
    }
}

void AuxSim::OnBoxBytes() {
    // Frames are cut by length: of 5 received bytes the first 3 form a frame and 2 wait for the
    // next read.
    while (m_boxRx.size() >= 3) {
        const uint8_t route = m_boxRx[1];
        m_boxRx.erase(m_boxRx.begin(), m_boxRx.begin() + 3);
        BoxAnswer answer;
        std::function<void(uint8_t)> onRoute;
        {
            std::lock_guard<std::mutex> lock(m_mx);
            m_log.push_back(std::string("BOX ") + static_cast<char>(route));
            answer = m_boxAnswer;
            onRoute = m_onRoute;
        }
        if (onRoute) onRoute(route);
        // A silent box has still logged the route and called back; just the acknowledgement is
        // left out.
        if (answer == BoxAnswer::kSilent) continue;
        // For route 0x41 the matching reply carries 0x41 and the wrong one 0x42; the cast wraps
        // 0xFF to 0.
        const uint8_t ack[3] = {0x06, static_cast<uint8_t>(answer == BoxAnswer::kAck ? route : route + 1), 0x0F};
        WriteAll(m_boxMaster, ack, 3);
    }
}

}  // namespace sim
