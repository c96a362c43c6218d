// The ends of a line in the same process: a pseudo-terminal's bytes awaited at the receiving end
// without sleeping in the system, in either direction.
#include "tests/sim/lineends.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

class RawPty : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        termios t{};
        ::tcgetattr(slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
    }
    void TearDown() override {
        ::close(master);
        ::close(slave);
    }
    int master = -1, slave = -1;
};

TEST_F(RawPty, AwaitReadableCountsWhatArrivesOnTopOfWhatWasThere) {
    EXPECT_EQ(sim::Readable(slave), 0) << "nothing sent: nothing to read";
    ASSERT_EQ(::write(master, "\x01\x03\x02", 3), 3);
    EXPECT_EQ(sim::AwaitReadable(slave, 0, 1000000), 3);
    // More on top of bytes not read yet; and the other way, towards the master.
    ASSERT_EQ(::write(master, "\x00\x07", 2), 2);
    EXPECT_EQ(sim::AwaitReadable(slave, 3, 1000000), 5);
    ASSERT_EQ(::write(slave, "\x01\x06\x00\x40", 4), 4);
    EXPECT_EQ(sim::AwaitReadable(master, 0, 1000000), 4);
    // Nothing more comes: the wait ends at its limit with what is there.
    EXPECT_EQ(sim::AwaitReadable(slave, 5, 200), 5);
    EXPECT_EQ(sim::AwaitReadable(-1, 0, 200), 0) << "no descriptor";
    EXPECT_EQ(sim::Readable(-1), 0);
}

}  // namespace
