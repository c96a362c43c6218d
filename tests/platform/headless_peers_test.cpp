// Peers of the headless backend: the waits of the program and of the test run them and move the
// virtual clock on to what they do next, hold it while bytes are on their way, and follow real
// time on a line that leads to no peer.
#include "fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace {

// A line (a pipe) whose far end a test plays: it writes what is due, says so for the times
// given, and can be told bytes are on their way for its first runs.
class PipePeer : public headless::Peer {
public:
    PipePeer() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
            in = fds[0];
            out = fds[1];
        }
        headless::AddPeer(*this);
    }
    ~PipePeer() {
        headless::RemovePeer(*this);
        ::close(in);
        ::close(out);
    }
    Outlook Run(const pollfd* fds, size_t count, bool* leads) override {
        runs.push_back(headless::Now());
        if (onRun) onRun();
        while (!sends.empty() && sends.front().first <= headless::Now()) {
            [[maybe_unused]] ssize_t n = ::write(out, sends.front().second.data(), sends.front().second.size());
            sends.erase(sends.begin());
        }
        for (size_t i = 0; i < count; ++i)
            if (fds[i].fd == in) leads[i] = true;
        Outlook o;
        if (!sends.empty()) o.next = sends.front().first;
        for (std::uint64_t t : steps)
            if (t > headless::Now()) o.next = std::min(o.next, t);
        o.travelling = travelling > 0 && travelling-- > 0;
        return o;
    }
    // A wait of the program on the line: its result and the clock after it.
    std::pair<int, std::uint64_t> Wait(int timeoutMs) const {
        pollfd pfd = {in, POLLIN, 0};
        const int rc = WaitForFds(&pfd, 1, timeoutMs);
        return {rc, headless::Now()};
    }

    int in = -1, out = -1;
    std::vector<std::pair<std::uint64_t, std::string>> sends;  // (virtual ms, bytes), in order
    std::vector<std::uint64_t> steps;                           // when it acts of its own accord
    int travelling = 0;                                         // runs that say bytes are on their way
    std::function<void()> onRun;
    std::vector<std::uint64_t> runs;                            // the clock at each run
};

using Peers = HeadlessTest;

TEST_F(Peers, AWaitOnThePeerEndsAtTheVirtualTimePollWouldEndAt) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::uint64_t, std::string>> sends;
        int timeoutMs;
        std::pair<int, std::uint64_t> result;
    };
    const Case cases[] = {
        {"bytes there already", {{0, "a"}}, 2000, {1, 0}},
        {"bytes inside the time-out", {{300, "a"}}, 2000, {1, 300}},
        {"bytes at the time-out", {{2000, "a"}}, 2000, {1, 2000}},
        {"bytes after the time-out", {{2500, "a"}}, 2000, {0, 2000}},
        {"nothing", {}, 2000, {0, 2000}},
        {"no time-out at all", {{70000, "a"}}, -1, {1, 70000}},
        {"a wait of none", {{1, "a"}}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        headless::Reset();
        PipePeer peer;
        peer.sends = c.sends;
        EXPECT_EQ(peer.Wait(c.timeoutMs), c.result) << c.what;
    }
}

TEST_F(Peers, WaitsOnTheClockAloneRunThePeersAtTheirTimes) {
    PipePeer peer;
    peer.steps = {200, 450};
    Sleep(1000);
    EXPECT_EQ(peer.runs, (std::vector<std::uint64_t>{0, 200, 450, 1000}));
    EXPECT_EQ(headless::Now(), 1000u);

    peer.runs.clear();
    peer.steps = {1200, 1450};
    bool done = false;
    peer.onRun = [&] { done = headless::Now() >= 1450; };
    EXPECT_TRUE(headless::WaitFor([&] { return done; }, 5000));
    EXPECT_EQ(peer.runs, (std::vector<std::uint64_t>{1000, 1200, 1450}));
    EXPECT_FALSE(headless::WaitFor([] { return false; }, 300));
    EXPECT_EQ(headless::Now(), 1750u);
}

// A dialog that notes the clock at each tick of its timer.
class TickDlg : public CDialog {
public:
    explicit TickDlg(std::vector<std::pair<char, std::uint64_t>>& events) : CDialog(TestTemplate()), m_events(events) {}
    DECLARE_MESSAGE_MAP()

protected:
    void OnTimer(UINT_PTR id) {
        m_events.emplace_back('t', headless::Now());
        CDialog::OnTimer(id);
    }

private:
    std::vector<std::pair<char, std::uint64_t>>& m_events;
};
BEGIN_MESSAGE_MAP(TickDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(Peers, AdvanceRunsThePeersBetweenTheTimers) {
    std::vector<std::pair<char, std::uint64_t>> events;
    PipePeer peer;
    peer.steps = {200, 450};
    peer.onRun = [&] { events.emplace_back('p', headless::Now()); };
    TickDlg dlg(events);
    ASSERT_TRUE(dlg.Create());
    dlg.SetTimer(1, 300);
    headless::Advance(500);
    EXPECT_EQ(events, (std::vector<std::pair<char, std::uint64_t>>{{'p', 0}, {'p', 200}, {'t', 300}, {'p', 300}, {'p', 450}}));
    EXPECT_EQ(headless::Now(), 500u);
}

TEST_F(Peers, BytesOnTheirWayHoldTheClock) {
    PipePeer peer;
    peer.travelling = 3;
    EXPECT_EQ(peer.Wait(2000), std::make_pair(0, std::uint64_t{2000}));
    ASSERT_GE(peer.runs.size(), 4u);
    EXPECT_EQ(std::vector<std::uint64_t>(peer.runs.begin(), peer.runs.begin() + 4), (std::vector<std::uint64_t>{0, 0, 0, 0}));
    peer.runs.clear();
    peer.travelling = 2;
    Sleep(100);
    EXPECT_EQ(peer.runs, (std::vector<std::uint64_t>{2000, 2000, 2000, 2100}));
}

TEST_F(Peers, ALineToNoPeerTakesRealTimeAndTheClockFollowsIt) {
    PipePeer peer;  // a peer, but not at the far end of this line
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    auto realMs = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
    };
    const long long start = realMs();
    std::thread writer([&] {
        timespec pause{0, 30 * 1000 * 1000};
        nanosleep(&pause, nullptr);
        [[maybe_unused]] ssize_t n = ::write(fds[1], "x", 1);
    });
    pollfd pfd = {fds[0], POLLIN, 0};
    EXPECT_EQ(WaitForFds(&pfd, 1, 60000), 1);
    writer.join();
    const long long took = realMs() - start;
    EXPECT_GE(took, 30);
    // Counted in whole milliseconds, a slice at a time.
    EXPECT_GE(headless::Now(), 25u);
    EXPECT_LE(headless::Now(), static_cast<std::uint64_t>(took) + 2);
    EXPECT_GT(peer.runs.size(), 1u) << "the peers run meanwhile";
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST_F(Peers, APeerRemovedWhileAnotherRunsIsNotRun) {
    PipePeer first, second;
    first.onRun = [&] { headless::RemovePeer(second); };
    Sleep(10);
    EXPECT_EQ(first.runs, (std::vector<std::uint64_t>{0, 10}));
    EXPECT_TRUE(second.runs.empty());
}

}  // namespace
