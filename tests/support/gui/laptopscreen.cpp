/*
 * Runs a private Xvfb for the laptop suites as a global test environment. SetUp starts the server,
 * learns its display number through a pipe, puts it into DISPLAY and starts a window manager if
 * one is asked for. Only when all of that has worked does g_up turn true, which is what
 * LaptopScreenUp reports. TearDown ends both child processes.
 */
#include "tests/support/gui/laptopscreen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/fltk/screenfit.h"


extern char** environ;

namespace {

bool g_up = false;

bool OnlyLaptopSuitesRun() {
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    bool any = false;
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& s = *all.GetTestSuite(i);
        if (!s.should_run()) continue;
        // One selected suite with another ending is enough to leave the environment's screen
        // unstarted. A run with no suite selected counts as false too.
        if (!std::string(s.name()).ends_with("OnLaptop")) return false;
        any = true;
    }
    return any;
}

// Starts a program with its notes (display numbers already taken, a manager's greetings) dropped.
pid_t SpawnQuiet(const char* const argv[]) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp returns an error number instead of setting errno, and looks the program up in
    // PATH.
    const int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return spawned == 0 ? pid : -1;
}

// Waits (up to 10 s) until the window manager has taken the screen.
bool ManagerRuns() {
    for (int i = 0; i < 200; ++i) {
        if (fltkui::WindowManagerRuns()) return true;
        const timespec pause{0, 50'000'000};
        nanosleep(&pause, nullptr);
    }
    return false;
}

class LaptopScreen : public ::testing::Environment {
public:
    void SetUp() override {
        if (!OnlyLaptopSuitesRun()) return;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The child inherits the pipe's write end under the same number, so the number can be
        // handed over as text.
        const std::string fd = std::to_string(fds[1]);
        const std::string screen = std::to_string(kLaptopW) + "x" + std::to_string(kLaptopH) + "x24";
        const char* xvfb[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset", nullptr};
        m_server = SpawnQuiet(xvfb);
        // With this copy closed, a server that dies early ends the read at once instead of leaving
        // it to the 20 second limit.
        close(fds[1]);
        if (m_server <= 0) close(fds[0]);
        ASSERT_GT(m_server, 0) << "Xvfb is missing";
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb named no display";
        // Has to come before the manager starts, since the manager inherits this environment.
        setenv("DISPLAY", (":" + number).c_str(), 1);
        if (const char* wm = std::getenv("TESMORA_TEST_WM"); wm && *wm) {
            const char* manager[] = {wm, nullptr};
            m_manager = SpawnQuiet(manager);
            ASSERT_GT(m_manager, 0) << wm << " is missing";
            ASSERT_TRUE(ManagerRuns()) << wm << " did not take the screen";
        }
        g_up = true;
    }
    void TearDown() override {
        // The manager is ended first, while the server it is connected to still runs.
        for (pid_t pid : {m_manager, m_server}) {
            if (pid <= 0) continue;
            kill(pid, SIGTERM);
            // A manager may linger over its goodbyes: it gets two seconds.
            for (int i = 0; i < 40 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) {
                const timespec pause{0, 50'000'000};
                nanosleep(&pause, nullptr);
            }
            // Zero means the child is still running. One already collected in the loop gives -1
            // here, so its old process number is not signalled.
            if (waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    }

private:
    pid_t m_server = -1;
    pid_t m_manager = -1;
};

::testing::Environment* const kLaptop = ::testing::AddGlobalTestEnvironment(new LaptopScreen);

}  // namespace

bool LaptopScreenUp() { return g_up; }
