// CRC-16 and the register value encodings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "tests/sim/instrumentsim.h"

namespace {

// The two result bytes stand in sending order, low byte first; the random data is checked against
// the simulator's own Crc16.
TEST(Crc16Test, KnownFramesAndAnIndependentImplementation) {
    const BYTE frame[] = {0x01, 0x03, 0x00, 0x00, 0x00, 0x01};
    BYTE crc[2];
    CMainDlg::CalcCrc16(frame, crc, 6);
    EXPECT_EQ(crc[0], 0x84);
    EXPECT_EQ(crc[1], 0x0A);
    // With length 0 no byte is folded in, so the CRC keeps its starting value 0xFFFF.
    CMainDlg::CalcCrc16(frame, crc, 0);
    EXPECT_EQ(crc[0], 0xFF);
    EXPECT_EQ(crc[1], 0xFF);

    // The fixed seed repeats the same data on each run. Lengths go from 1 to 295 in steps of 7,
    // past what one byte can count.
    std::mt19937 rng(7);
    for (int len = 1; len < 300; len += 7) {
        std::vector<BYTE> data(static_cast<size_t>(len));
        for (BYTE& b : data) b = static_cast<BYTE>(rng());
        CMainDlg::CalcCrc16(data.data(), crc, len);
        const uint16_t expect = sim::InstrumentSim::Crc16(data.data(), data.size());
        EXPECT_EQ(crc[0], expect & 0xFF) << len;
        EXPECT_EQ(crc[1], expect >> 8) << len;
    }
}

// CheckCrc's length leaves out the CRC, which it reads from the two bytes after the data, here
// frame[5] and frame[6].
TEST(Crc16Test, CheckCrcSeesEveryFlippedBit) {
    BYTE frame[9] = {0x01, 0x03, 0x02, 0x12, 0x34};
    CMainDlg::CalcCrc16(frame, frame + 5, 5);
    EXPECT_TRUE(CMainDlg::CheckCrc(frame, 5));
    // Five data bytes and two CRC bytes are walked, since damage to the CRC itself must fail too.
    // The second XOR restores the bit before the next one is flipped.
    for (int i = 0; i < 7; ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            frame[i] ^= static_cast<BYTE>(1 << bit);
            EXPECT_FALSE(CMainDlg::CheckCrc(frame, 5)) << i << ":" << bit;
            frame[i] ^= static_cast<BYTE>(1 << bit);
        }
    }
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// The value is multiplied by ten to the power n and rounded: cutting off 52.999996 would give 52,
// not 53. For n below 0 or above 6 the factor is 1 but rounding still applies. NaN becomes 0.
TEST(ScaleTest, ScaleFloatRoundsToNearest) {
    const struct { float value; int n; int expect; } cases[] = {
        {0.53f, 2, 53},       // 52.999996 in single precision
        {0.251f, 3, 251},     // 250.99998
        {12.25f, 2, 1225},
        {-1.5f, 1, -15},
        {-1.5f, 0, -2},       // unscaled; halves away from zero
        {-1.5f, 7, -2},
        {2.5f, -1, 3},
        {0.4999f, 0, 0},
        {1.234567f, 6, 1234567},
        {1.0f, 6, 1000000},
        {3e9f, 0, INT_MAX},   // saturates instead of wrapping
        {-3e9f, 0, INT_MIN},
        {5000.0f, 6, INT_MAX},
        {kNaN, 2, 0},
        {kInf, 1, INT_MAX},
        {-kInf, 1, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numcodec::ScaleFloat(c.value, c.n), c.expect) << c.value << " n " << c.n;
    }
}

// The third argument is the highest n that still scales: with 3, the value 1.25 at n 4 stays
// unscaled and rounds to 1.
TEST(ScaleTest, ScaleFloat3StopsAtThreeDecimals) {
    const struct { float value; int n; int expect; } cases[] = {
        {0.53f, 2, 53}, {0.251f, 3, 251}, {1.25f, 4, 1}, {-1.5f, 4, -2}, {-1.5f, 0, -2}, {-1.5f, -1, -2},
        {7.0f, 1, 70}, {kNaN, 1, 0}, {1e10f, 3, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numcodec::ScaleFloat(c.value, c.n, 3), c.expect) << c.value << " n " << c.n;
    }
}

TEST(ScaleTest, Unscale) {
    EXPECT_EQ(numcodec::Unscale(12345, 3), 12.345f);
    EXPECT_EQ(numcodec::Unscale(12345, 0), 12345.0f);
    EXPECT_EQ(numcodec::Unscale(-7, 6), -7.0f / 1000000.0f);
    EXPECT_EQ(numcodec::Unscale(12345, 7), 12345.0f);  // out of range: unscaled
    EXPECT_EQ(numcodec::Unscale(12345, -1), 12345.0f);
    // The cast to short makes 0xFFFB a -5, hence -0.5; as a plain int it would be 65531 and give
    // 6553.1.
    EXPECT_EQ(numcodec::Unscale(static_cast<short>(0xFFFB), 1, 3), -0.5f);
    EXPECT_EQ(numcodec::Unscale(1234, 3, 3), 1.234f);
    EXPECT_EQ(numcodec::Unscale(1234, 4, 3), 1234.0f);
    EXPECT_EQ(numcodec::Unscale(-1234, -2, 3), -1234.0f);
}

// The decimals follow from the size of x. Without extra, a positive x gets 4 below 10, 3 below
// 100, 2 below 1000, 1 below 10000, then 0; a negative x gets one fewer, down to 0. Extra adds
// one, except from 100000 up and from -10000 down. Zero keeps value 0, and NaN gets no decimals
// even with extra.
TEST(ScaleTest, FloatToScaledChoosesFivePositions) {
    const struct { float x; bool extra; int value; int decimals; } cases[] = {
        {0.0f, true, 0, 1},
        {0.0f, false, 0, 0},
        {0.53f, true, 53000, 5},
        {1.2345f, true, 123450, 5},
        {-1.234f, true, -12340, 4},
        {9.99f, false, 99900, 4},
        {10.0f, false, 10000, 3},
        {99.5f, true, 995000, 4},
        {100.0f, false, 10000, 2},
        {999.99f, false, 99999, 2},
        {1000.0f, true, 100000, 2},
        {9999.0f, false, 99990, 1},
        {10000.0f, false, 10000, 0},
        {99999.0f, true, 999990, 1},
        {100000.0f, true, 100000, 0},
        {1e12f, true, INT_MAX, 0},
        {-5.0f, false, -5000, 3},
        {-10.0f, false, -1000, 2},
        {-100.0f, false, -1000, 1},
        {-1000.0f, true, -10000, 1},
        {-9999.5f, false, -10000, 0},   // -9999.5 rounds away from zero
        {-10000.0f, true, -10000, 0},
        {-12345.0f, true, -12345, 0},
        {-1e12f, true, INT_MIN, 0},
        {kNaN, true, 0, 0},
    };
    for (const auto& c : cases) {
        // Both start at -1, which no row expects, so an output left unwritten fails the case.
        int value = -1;
        int decimals = -1;
        numcodec::SelfScaled(c.x, value, decimals, c.extra);
        EXPECT_EQ(value, c.value) << c.x << (c.extra ? " extra" : "");
        EXPECT_EQ(decimals, c.decimals) << c.x << (c.extra ? " extra" : "");
    }
}

TEST(ScaleTest, TypedValuesSurviveTheRoundTrip) {
    // What the operator typed comes back unchanged after scaling and unscaling.
    for (float x : {0.53f, 0.1f, 0.7f, 1.1f, 12.34f, 99.99f, 123.4f, 0.001f, 2.675f, -0.3f, -7.77f}) {
        int value;
        int decimals;
        numcodec::SelfScaled(x, value, decimals, true);
        // Equality is exact, with no tolerance: 12.34 becomes 123400 with 4 decimals and must
        // return as the same float.
        EXPECT_EQ(numcodec::Unscale(value, decimals), x) << x;
        for (int n = 1; n <= 3; ++n) {
            const float p = std::pow(10.0f, static_cast<float>(n));
            // x is first rounded to n decimals, as if typed that way: 12.34 at n 1 becomes 12.3,
            // scales to 123 and must return as 12.3.
            const float typed = std::round(x * p) / p;
            EXPECT_EQ(numcodec::Unscale(numcodec::ScaleFloat(typed, n), n), typed)
                << typed << " n " << n;
        }
    }
}

// The type rows' own test is tests/core/types/typerow_test.cpp.
TEST(ModelTableTest, BaudRatesAndProgramVersion) {
    EXPECT_EQ(kBaudRates[3], 9600u);
    EXPECT_EQ(kBaudRates[9], 380400u);
    EXPECT_EQ(BaudRateOf(7), 115200u);
    // An index on either side of the table gives 0; kBaudRateCount is one past the last entry.
    EXPECT_EQ(BaudRateOf(-1), 0u);
    EXPECT_EQ(BaudRateOf(kBaudRateCount), 0u);
    EXPECT_EQ(g_strAppVersion, CString(" V4.96"));
}

}  // namespace
