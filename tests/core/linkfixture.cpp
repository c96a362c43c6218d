#include "linkfixture.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

void WorkDirTest::SetUp() {
    m_work.emplace("linktest");
    ASSERT_TRUE(m_work->Ok());
}

void WorkDirTest::TearDown() { m_work.reset(); }

void WorkDirTest::LinkPort(int n, const std::string& target) {
    std::string link = "data/dev/COM" + std::to_string(n);
    unlink(link.c_str());
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
}

RawPty::RawPty() {
    char name[256];
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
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
}

RawPty::~RawPty() {
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
}

void RawPty::Send(const std::vector<unsigned char>& bytes) const {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(master, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::vector<unsigned char> RawPty::Drain(int ms) const {
    std::vector<unsigned char> out;
    for (;;) {
        struct pollfd pfd = {master, POLLIN, 0};
        if (poll(&pfd, 1, ms) <= 0) break;
        unsigned char buf[512];
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}
