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
#include "core/modeltable.h"
#include "tests/sim/instrumentsim.h"

namespace {

TEST(Crc16Test, KnownFramesAndAnIndependentImplementation) {
    const BYTE frame[] = {0x01, 0x03, 0x00, 0x00, 0x00, 0x01};
    BYTE crc[2];
    CMainDlg::CalcCrc16(frame, crc, 6);
    EXPECT_EQ(crc[0], 0x84);
    EXPECT_EQ(crc[1], 0x0A);
    CMainDlg::CalcCrc16(frame, crc, 0);
    EXPECT_EQ(crc[0], 0xFF);
    EXPECT_EQ(crc[1], 0xFF);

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

TEST(Crc16Test, CheckCrcSeesEveryFlippedBit) {
    BYTE frame[9] = {0x01, 0x03, 0x02, 0x12, 0x34};
    CMainDlg::CalcCrc16(frame, frame + 5, 5);
    EXPECT_TRUE(CMainDlg::CheckCrc(frame, 5));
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
    EXPECT_EQ(numcodec::Unscale(static_cast<short>(0xFFFB), 1, 3), -0.5f);
    EXPECT_EQ(numcodec::Unscale(1234, 3, 3), 1.234f);
    EXPECT_EQ(numcodec::Unscale(1234, 4, 3), 1234.0f);
    EXPECT_EQ(numcodec::Unscale(-1234, -2, 3), -1234.0f);
}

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
        EXPECT_EQ(numcodec::Unscale(value, decimals), x) << x;
        for (int n = 1; n <= 3; ++n) {
            const float p = std::pow(10.0f, static_cast<float>(n));
            const float typed = std::round(x * p) / p;
            EXPECT_EQ(numcodec::Unscale(numcodec::ScaleFloat(typed, n), n), typed)
                << typed << " n " << n;
        }
    }
}

TEST(ModelTableTest, RowsOtherTablesRelyOn) {
    // Shared id bytes: the model check accepts either instrument for either index.
    EXPECT_EQ(std::memcmp(kModelIdTable[13], kModelIdTable[15], 2), 0);
    EXPECT_EQ(std::memcmp(kModelIdTable[31], kModelIdTable[57], 2), 0);
    EXPECT_EQ(std::memcmp(kModelIdTable[32], kModelIdTable[39], 2), 0);
    EXPECT_EQ(std::memcmp(kModelIdTable[33], kModelIdTable[41], 2), 0);
    // The rail-mount ids.
    EXPECT_EQ(kModelIdTable[53][0] * 256 + kModelIdTable[53][1], 0x02B5);
    EXPECT_EQ(kModelIdTable[54][0] * 256 + kModelIdTable[54][1], 0x02C9);
    EXPECT_EQ(kModelIdTable[55][0] * 256 + kModelIdTable[55][1], 0x02E7);
    EXPECT_EQ(kModelVersions[17].nCount, 0);
    EXPECT_EQ(CString(kModelVersions[32].pszText[kModelVersions[32].nCount - 1]), CString("V2.40"));
    EXPECT_EQ(kModelAoCount[43], 0);
    EXPECT_EQ(kModelAoCount[57], 0);
    EXPECT_EQ(kBaudRates[3], 9600u);
    EXPECT_EQ(kBaudRates[9], 380400u);
    EXPECT_EQ(g_strAppVersion, CString(" V4.96"));
    for (int i = 0; i < kModelCount; ++i) {
        // Every text fits its 60-byte field with its padding, and names the type it is for.
        EXPECT_LT(std::strlen(kModelMismatchText[i]), 60u) << i;
        EXPECT_EQ(std::strncmp(kModelMismatchText[i], "该仪表不是", std::strlen("该仪表不是")), 0) << i;
        EXPECT_FALSE(g_strModelNames[i].IsEmpty()) << i;
        EXPECT_GE(kModelChannelCount[i], 1) << i;
    }
}

// Every row of the type table as the instruments and the type list know it: a typo in any
// field of any row shows here.
TEST(ModelTableTest, EveryRowHoldsItsTypesNameIdsCountsVersionsAndMismatchText) {
    struct Row {
        int index;
        const char* name;
        BYTE id0, id1;
        int channels, outputs;
        std::vector<const char*> versions;  // in list order, the default last
        const char* mismatch;
    };
    const Row rows[] = {
        {0, "KM00调节器", 0x0B, 0x1D, 1, 1, {"V1.00"}, "该仪表不是KM00简易调节器"},
        {1, "KM40调节器", 0x0B, 0x47, 1, 1, {"V1.00"}, "该仪表不是KM40简易多段调节器"},
        {2, "RB00单路表", 0x10, 0x11, 1, 2, {"V4.00", "V5.00"}, "该仪表不是RB00单显表"},
        {3, "RC00双路表", 0x20, 0x21, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RC00双显表"},
        {4, "RD00调节器", 0x2E, 0x2E, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RD00调节器"},
        {5, "RD01调节器", 0x28, 0x29, 2, 2, {"V4.00"}, "该仪表不是RD01调节器"},
        {6, "RF00六十段", 0x2A, 0x2A, 1, 2, {"V4.00", "V5.00"}, "该仪表不是RF02六十段调节器"},
        {7, "RF01五十段", 0x2C, 0x2C, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RF00五十段双输出调节器"},
        {8, "RF00五十段", 0x2B, 0x2B, 2, 2, {"V4.00"}, "该仪表不是RF01五十段调节器"},
        {9, "RH00手操器", 0x26, 0x27, 2, 2, {"V4.00", "V5.00"}, "该仪表不是RH00手操器"},
        {10, "LG00流量仪", 0x30, 0x31, 3, 2, {"V4.00", "V5.00"}, "该仪表不是LG00流量仪"},
        {11, "LG10热量仪", 0x32, 0x33, 3, 2, {"V4.00", "V5.00"}, "该仪表不是LG10热量仪"},
        {12, "LG20容积仪", 0x34, 0x35, 1, 2, {"V4.00", "V5.00"}, "该仪表不是LG20容积仪"},
        {13, "LJ00巡检仪", 0x40, 0x41, 16, 8, {"V4.00"}, "该仪表不是LJ00巡检仪"},
        {14, "LJ40巡检仪", 0x43, 0x43, 4, 8, {"V4.00"}, "该仪表不是LJ40四显巡检仪"},
        {15, "LJ02巡检仪", 0x40, 0x41, 16, 8, {"V1.00"}, "该仪表不是LJ02巡检仪"},
        {16, "GL02巡检仪", 0x44, 0x44, 16, 8, {"V2.00"}, "该仪表不是GL02巡检仪"},
        {17, "LJ03巡检仪", 0x42, 0x42, 5, 8, {}, "该仪表不是LJ03巡检仪"},
        {18, "NS00记录仪", 0x5D, 0x5D, 3, 3, {"V1.00"}, "该仪表不是NS00三通道流量仪"},
        {19, "NU00调节仪", 0x57, 0x57, 1, 2, {"V1.00"}, "该仪表不是NU00调节器"},
        {20, "NW00流量仪", 0x5B, 0x5B, 3, 2, {"V1.10"}, "该仪表不是NW00三通道流量仪"},
        {21, "NW60流量仪", 0x56, 0x56, 3, 2, {"V1.02"}, "该仪表不是NW60三通道流量仪"},
        {22, "NW70定量仪", 0x59, 0x59, 3, 1, {"V1.01"}, "该仪表不是NW70定量仪"},
        {23, "GA00记录仪", 0x50, 0x50, 4, 4, {"V2.00"}, "该仪表不是GA00记录仪"},
        {24, "GC00控制器", 0x51, 0x51, 4, 4, {"V2.00"}, "该仪表不是GC00液晶多回路PID"},
        {25, "GE00调节器", 0x52, 0x52, 2, 4, {"V2.00"}, "该仪表不是GE00液晶单回路PID"},
        {26, "GF00调节器", 0x53, 0x53, 4, 4, {"V2.00"}, "该仪表不是GF00液晶多回路PID"},
        {27, "GH00手操器", 0x54, 0x54, 2, 4, {"V2.00"}, "该仪表不是GH00液晶手操器"},
        {28, "GK00流量仪", 0x5E, 0x5E, 4, 4, {"V2.00"}, "该仪表不是GK00贸易结算仪"},
        {29, "GK20容积仪", 0x5C, 0x5C, 4, 4, {"V2.00"}, "该仪表不是GK20液晶容积仪"},
        {30, "GK30天然气", 0x5A, 0x5A, 4, 4, {"V2.00"}, "该仪表不是GK30天然气积算仪"},
        {31, "XB00采集板", 0x60, 0x60, 12, 12, {"V1.00"}, "该仪表不是XB01采集板卡"},
        {32, "XD00记录仪", 0x62, 0x62, 60, 12, {"V2.17", "V2.40"}, "该仪表不是XB00记录仪"},
        {33, "XP00流量仪", 0x64, 0x64, 24, 12, {"V4.13", "V4.30"}, "该仪表不是XP00流量仪"},
        {34, "XR00F流量仪", 0x6A, 0x6A, 24, 12, {"V1.00"}, "该仪表不是XR00F流量仪"},
        {35, "XF00调节器", 0x66, 0x66, 24, 12, {"V3.10", "V3.40"}, "该仪表不是XF00调节器"},
        {36, "XD00C记录仪", 0x63, 0x63, 32, 12, {"V1.00", "V2.00"}, "该仪表不是XD00C触摸式记录仪"},
        {37, "XP00C流量仪", 0x65, 0x65, 24, 12, {"V1.05", "V2.00"}, "该仪表不是XP00C触摸式流量仪"},
        {38, "XF00C调节器", 0x67, 0x67, 24, 12, {"V2.00", "V3.00"}, "该仪表不是XF00C触摸式调节器"},
        {39, "NZ10记录仪", 0x62, 0x62, 12, 6, {"V1.05", "V1.32"}, "该仪表不是NZ10记录仪"},
        {40, "ZC00采集板", 0x70, 0x70, 14, 18, {"V1.00"}, "该仪表不是ZC01采集板卡"},
        {41, "ZC00变送板", 0x64, 0x64, 1, 14, {"V1.00"}, "该仪表不是ZC02变送板"},
        {42, "ZD00记录仪", 0x72, 0x72, 48, 18, {"V1.00"}, "该仪表不是ZD00记录仪"},
        {43, "以太网PID板", 0x68, 0x68, 14, 0, {"V1.00"}, "该仪表不是ZPID以太网PID板"},
        {44, "VB10记录仪", 0x80, 0x80, 4, 1, {"V1.00"}, "该仪表不是VB10超薄记录仪"},
        {45, "VB60流量仪", 0x81, 0x81, 3, 1, {"V1.00"}, "该仪表不是VB60超薄流量仪"},
        {46, "VB30调节仪", 0x82, 0x82, 4, 1, {"V1.00"}, "该仪表不是VB30超薄调节仪"},
        {47, "VE10记录仪", 0x84, 0x84, 8, 3, {"V1.00"}, "该仪表不是VE10超薄记录仪"},
        {48, "VE60流量仪", 0x85, 0x85, 6, 2, {"V1.00"}, "该仪表不是VE60超薄流量仪"},
        {49, "VE30调节仪", 0x86, 0x86, 6, 2, {"V1.00"}, "该仪表不是VE30超薄调节仪"},
        {50, "VH10记录仪", 0x88, 0x88, 10, 4, {"V1.00"}, "该仪表不是VH10超薄记录仪"},
        {51, "VH60流量仪", 0x89, 0x89, 8, 2, {"V1.00"}, "该仪表不是VH60超薄流量仪"},
        {52, "VH30调节仪", 0x8A, 0x8A, 8, 2, {"V1.00"}, "该仪表不是VH30超薄调节仪"},
        {53, "BQ10采集器", 0x02, 0xB5, 4, 4, {"V1.00"}, "该仪表不是BQ10导轨多回路采集器"},
        {54, "BQ30调节器", 0x02, 0xC9, 4, 4, {"V1.00"}, "该仪表不是BQ30导轨多回路调节仪"},
        {55, "BQ60流量仪", 0x02, 0xE7, 3, 4, {"V1.00"}, "该仪表不是BQ60导轨流量仪"},
        {56, "GA00T记录仪", 0x8C, 0x8C, 8, 4, {"V1.00"}, "该仪表不是GA00T记录仪"},
        {57, "GA00T采集板", 0x60, 0x60, 4, 0, {"V1.00"}, "该仪表不是GA00T采集板"},
        {58, "XT00记录仪", 0x90, 0x90, 32, 12, {"V1.00"}, "该仪表不是XT00记录仪"},
    };
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kModelCount));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const int i = r.index;
        EXPECT_EQ(g_strModelNames[i], CString(r.name));
        EXPECT_EQ(kModelIdTable[i][0], r.id0);
        EXPECT_EQ(kModelIdTable[i][1], r.id1);
        EXPECT_EQ(kModelChannelCount[i], r.channels);
        EXPECT_EQ(kModelAoCount[i], r.outputs);
        ASSERT_EQ(kModelVersions[i].nCount, static_cast<int>(r.versions.size()));
        for (size_t v = 0; v < r.versions.size(); ++v) EXPECT_STREQ(kModelVersions[i].pszText[v], r.versions[v]);
        // The text, then NUL bytes to the end of its 60-byte field.
        EXPECT_STREQ(kModelMismatchText[i], r.mismatch);
        const size_t len = std::strlen(r.mismatch);
        EXPECT_EQ(std::count(kModelMismatchText[i] + len, kModelMismatchText[i] + 60, '\0'), static_cast<long>(60 - len));
    }
}

}  // namespace
