// Shared pieces of the link tests: a private working directory (the port
// links data/dev/COMn are resolved relative to it, so tests running in
// parallel never see each other's links) and a raw pseudo-terminal.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

// A pseudo-terminal pair in raw mode; the test plays the instrument on the master side.
struct RawPty {
    RawPty();
    ~RawPty();
    bool Ok() const { return master >= 0; }
    void Send(const std::vector<unsigned char>& bytes) const;
    // Reads what arrives within ms milliseconds of silence.
    std::vector<unsigned char> Drain(int ms = 200) const;

    int master = -1;
    int slave = -1;
    std::string path;
};
