// Shared pieces of the link tests: a private working directory (the port
// links data/dev/COMn are resolved relative to it, so tests running in
// parallel never see each other's links) and a raw pseudo-terminal.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "tests/support/tempworkdir.h"

// Runs each test in a fresh temporary directory holding data/dev/.
class WorkDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Makes data/dev/COMn point at target.
    void LinkPort(int n, const std::string& target);

    std::optional<TempWorkDir> m_work;
};

// A pseudo-terminal pair in raw mode; the test plays the instrument on the master side. It is a
// peer of the headless backend: a wait on the port opened on it ends at once when bytes are
// there, and otherwise moves the virtual clock on to what the test has it send later.
struct RawPty : private headless::Peer {
    RawPty();
    ~RawPty();
    bool Ok() const { return master >= 0; }
    void Send(const std::vector<unsigned char>& bytes) const;
    // Sends bytes once the virtual clock has moved ms on from now.
    void SendAfter(DWORD ms, std::vector<unsigned char> bytes);
    // Reads what arrives within ms milliseconds of silence (on the clock).
    std::vector<unsigned char> Drain(int ms = 200) const;

    int master = -1;
    int slave = -1;
    std::string path;

private:
    Outlook Run(const pollfd* fds, size_t count, bool* leads) override;

    std::uint64_t m_device = 0;
    std::vector<std::pair<std::uint64_t, std::vector<unsigned char>>> m_later;  // (due, bytes), in order of due
};
