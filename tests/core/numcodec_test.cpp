// The number and text codec that pages, files and the link share: rounding, saturation, scaled
// integers that an int cannot hold, byte orders, IPv4 addresses, GBK texts cut at whole characters.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "core/numcodec.h"

namespace {

// 0.49999997 is the largest float below one half. Adding 0.5 to it in float arithmetic gives 1.0,
// so rounding by adding and truncating would return 1 instead of 0. NaN has no nearest integer and
// becomes 0.
TEST(NumCodec, RoundsHalvesAwayFromZeroAndSaturates) {
    struct Case {
        float value;
        int rounded;
    };
    const Case cases[] = {
        {2.5f, 3},          {-2.5f, -3},        {0.49999997f, 0}, {-0.5f, -1},
        {3e9f, INT_MAX},    {-3e9f, INT_MIN},   {NAN, 0},         {INFINITY, INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(numcodec::RoundToInt(c.value), c.rounded) << c.value;
}

TEST(NumCodec, ScalesToTheNearestIntegerAndSaturates) {
    EXPECT_EQ(numcodec::ScaleFloat(0.53f, 2), 53) << "0.53 is held as 0.52999997";
    // -0.125 x 100 is -12.5, a half that goes away from zero to -13.
    EXPECT_EQ(numcodec::ScaleFloat(-0.125f, 2), -13);
    // 5000 x 10^6 is 5,000,000,000, beyond the int range, so the result stops at the limit. Six
    // decimals are still accepted, seven are not.
    EXPECT_EQ(numcodec::ScaleFloat(5000.0f, 6), INT_MAX);
    EXPECT_EQ(numcodec::ScaleFloat(-5000.0f, 6), INT_MIN);
    EXPECT_EQ(numcodec::ScaleFloat(12.0f, 7), 12) << "a count it cannot be leaves the value unscaled";
    EXPECT_FLOAT_EQ(numcodec::Unscale(-1234, 3), -1.234f);
}

// Unlike ScaleFloat, ScaledInt reports a value out of range instead of saturating. 2148 x 10^6 is
// 2,148,000,000, just above INT_MAX at 2,147,483,647, so it is refused.
TEST(NumCodec, ScaledIntRefusesWhatAnIntCannotHold) {
    struct Case {
        float value;
        int decimals;
        bool fits;
        int scaled;
    };
    const Case cases[] = {
        {0.125f, 2, true, 13},      {-0.125f, 2, true, -13},     {-2000.0f, 6, true, -2000000000},
        {2148.0f, 6, false, 0},     {-2148.0f, 6, false, 0},     {3e9f, 1, false, 0},
        {NAN, 1, false, 0},         {INFINITY, 2, false, 0},
    };
    for (const Case& c : cases) {
        // 77 is no case's result, so it shows whether a refused call wrote to out. It is set again
        // for every case.
        int out = 77;
        EXPECT_EQ(numcodec::ScaledInt(c.value, c.decimals, out), c.fits) << c.value << " x 10^" << c.decimals;
        EXPECT_EQ(out, c.fits ? c.scaled : 77) << "a value that does not fit leaves out untouched";
    }
}

TEST(NumCodec, CutsGbkTextsAtAWholeCharacter) {
    const CString text("a组b");  // "组" is two bytes
    struct Case {
        int width;
        const char* cut;
    };
    // The bytes are "a" at 1, "组" at 2 and 3, and "b" at 4. Width 2 would split the character, so
    // only "a" is left; width 3 takes it whole. A width beyond the text returns all of it.
    const Case cases[] = {{0, ""}, {1, "a"}, {2, "a"}, {3, "a组"}, {4, "a组b"}, {9, "a组b"}};
    for (const Case& c : cases) {
        EXPECT_EQ(numcodec::CutGbk(text, c.width), CString(c.cut)) << c.width;
        // WholeCharsWithin returns the length of that cut in bytes, not characters: 1 for width 2
        // and 3 for width 3.
        EXPECT_EQ(numcodec::WholeCharsWithin(text, c.width), CString(c.cut).GetLength()) << c.width;
    }
}

TEST(NumCodec, SwapsWordsAndReversesBytes) {
    const float one = 1.0f;  // 00 00 80 3F in memory
    BYTE wire[4];
    // The two bytes inside each 16-bit half change places while the halves stay put. Doing it
    // twice restores the input, so the same call serves both directions.
    numcodec::SwapWordBytes(&one, wire);
    EXPECT_EQ(std::memcmp(wire, "\x00\x00\x3F\x80", 4), 0);
    float back = 0;
    numcodec::SwapWordBytes(wire, &back);
    EXPECT_EQ(back, 1.0f);

    const BYTE in[4] = {0x11, 0x22, 0x33, 0x44};
    BYTE out[4];
    EXPECT_EQ(numcodec::SwapWordBytes(in, out), out);
    EXPECT_EQ(std::memcmp(out, "\x22\x11\x44\x33", 4), 0);
    numcodec::ReverseBytes4(in, out);
    EXPECT_EQ(std::memcmp(out, "\x44\x33\x22\x11", 4), 0);
    BYTE same[4] = {0x11, 0x22, 0x33, 0x44};  // in place
    numcodec::SwapWordBytes(same, same);
    EXPECT_EQ(std::memcmp(same, "\x22\x11\x44\x33", 4), 0);
    // This starts from the swapped bytes 22 11 44 33 left by the call above, which is why the
    // result is 33 44 11 22.
    numcodec::ReverseBytes4(same, same);
    EXPECT_EQ(std::memcmp(same, "\x33\x44\x11\x22", 4), 0);
}

// Each write fills its own bytes only: a guard byte on either side stays 0xAA.
constexpr BYTE kGuard = 0xAA;

TEST(NumCodec, SixteenBitsBothWaysWriteTheLowBitsAndReadSigned) {
    struct Case {
        // Wider than 16 bits on purpose: 0x12345 keeps only 0x2345. 65535 is written as FF FF and
        // reads back as -1, and -32769 is written as 7F FF and reads back as 32767.
        int put;
        BYTE hi, lo;
        short read;
    };
    const Case cases[] = {
        {0, 0x00, 0x00, 0},           {300, 0x01, 0x2C, 300},       {-2, 0xFF, 0xFE, -2},
        {32767, 0x7F, 0xFF, 32767},   {-32768, 0x80, 0x00, -32768}, {65535, 0xFF, 0xFF, -1},
        {0x12345, 0x23, 0x45, 0x2345}, {-32769, 0x7F, 0xFF, 32767},
    };
    for (const Case& c : cases) {
        BYTE out[4] = {kGuard, kGuard, kGuard, kGuard};
        // Writing at offset 1 leaves a guard byte on both sides, and comparing all four bytes
        // checks the value and the guards together.
        numcodec::PutBE16(out + 1, c.put);
        const BYTE expect[4] = {kGuard, c.hi, c.lo, kGuard};
        EXPECT_EQ(std::memcmp(out, expect, 4), 0) << c.put;
        const BYTE be[2] = {c.hi, c.lo};
        const BYTE le[2] = {c.lo, c.hi};
        EXPECT_EQ(numcodec::GetBE16(be), c.read) << c.put;
        EXPECT_EQ(numcodec::GetLE16(le), c.read) << c.put;
    }
}

TEST(NumCodec, ThirtyTwoBitsBothWaysKeepTheSign) {
    struct Case {
        int value;
        BYTE be[4];  // high byte first
    };
    const Case cases[] = {
        {0, {0x00, 0x00, 0x00, 0x00}},         {1, {0x00, 0x00, 0x00, 0x01}},
        {256, {0x00, 0x00, 0x01, 0x00}},       {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {-2, {0xFF, 0xFF, 0xFF, 0xFE}},        {0x12345678, {0x12, 0x34, 0x56, 0x78}},
        {INT_MAX, {0x7F, 0xFF, 0xFF, 0xFF}},   {INT_MIN, {0x80, 0x00, 0x00, 0x00}},
        {-100000, {0xFF, 0xFE, 0x79, 0x60}},
    };
    for (const Case& c : cases) {
        // The little-endian form is the same four bytes reversed: -100000 is FF FE 79 60 one way
        // and 60 79 FE FF the other.
        const BYTE le[4] = {c.be[3], c.be[2], c.be[1], c.be[0]};
        BYTE out[6] = {kGuard, kGuard, kGuard, kGuard, kGuard, kGuard};
        numcodec::PutBE32(out + 1, c.value);
        EXPECT_EQ(std::memcmp(out + 1, c.be, 4), 0) << c.value;
        EXPECT_TRUE(out[0] == kGuard && out[5] == kGuard) << c.value;
        // The same buffer is used again, so the guards must survive both writes.
        numcodec::PutLE32(out + 1, c.value);
        EXPECT_EQ(std::memcmp(out + 1, le, 4), 0) << c.value;
        EXPECT_TRUE(out[0] == kGuard && out[5] == kGuard) << c.value;
        EXPECT_EQ(numcodec::GetLE32(le), c.value);
    }
}

TEST(NumCodec, Ipv4KeepsTheFirstOctetInTheHighByte) {
    struct Case {
        int octets[4];
        DWORD address;
    };
    const Case cases[] = {
        {{127, 0, 0, 1}, 0x7F000001u},  {{0, 0, 0, 0}, 0u},          {{255, 255, 255, 255}, 0xFFFFFFFFu},
        {{1, 2, 3, 4}, 0x01020304u},    {{128, 0, 0, 0}, 0x80000000u}, {{255, 255, 255, 0}, 0xFFFFFF00u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numcodec::PackIpv4FirstHigh(c.octets), c.address) << std::hex << c.address;
        // No octet can be -1, so one that was not written would show. Octets must also come back
        // as 0 to 255: 255 must not turn negative.
        int back[4] = {-1, -1, -1, -1};
        numcodec::UnpackIpv4FirstHigh(c.address, back);
        EXPECT_EQ(std::memcmp(back, c.octets, sizeof back), 0) << std::hex << c.address;
    }
    // 256 gives 00, -1 gives FF, 0x1FF gives FF and 0x100 gives 00. Extra bits must not spill into
    // the neighbouring octet.
    const int wide[4] = {256, -1, 0x1FF, 0x100};
    EXPECT_EQ(numcodec::PackIpv4FirstHigh(wide), 0x00FFFF00u) << "each octet its low 8 bits";
}

}  // namespace
