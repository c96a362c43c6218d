// Channel codes of the XT00 recorder, text to number and back, case by case.
#include <gtest/gtest.h>

#include <cstring>

#include "pages/recorder/chancode.h"

namespace {

// Three ranges count: "0001" to "0032" give 1 to 32, "0101" to "0112" give 101 to 112, and "H001"
// to "H100" give 201 to 300.
TEST(ChanCodeToNumber, GivesTheChannelNumberOfEachRangeAndMinusOneForAnythingElse) {
    struct Case {
        const char* code;
        short number;
    };
    // The number starts after a two-character prefix or after the H, so "00112" is 112 behind "00"
    // and fails, while "0112" passes. "0065537" must not be cut to 16 bits, which would turn it
    // into channel 1.
    const Case cases[] = {
        {"0001", 1},    {"0032", 32},   {"0033", -1},  {"0000", -1},  {"0101", 101}, {"0112", 112},
        {"0113", -1},   {"0100", -1},   {"H001", 201}, {"H100", 300}, {"H101", -1},  {"H000", -1},
        {"h001", -1},   {"X001", -1},   {"", -1},      {"00", -1},    {"01", -1},    {"H", -1},
        {"0005A", 5},   {"00 7", 7},    {"00+7", 7},   {"00-7", -1},  {"H 50", 250}, {"0012", 12},
        {"00112", -1},  {"0065537", -1}, {"H65736", -1}, {"0099999999999", -1},
    };
    for (const Case& k : cases) EXPECT_EQ(ChanCodeToNumber(k.code), k.number) << '"' << k.code << '"';
    EXPECT_EQ(ChanCodeToNumber(nullptr), -1);
}

TEST(ChanNumberToCode, WritesTheCodeOfEachRangeAndLeavesTheBufferForAnyOtherNumber) {
    struct Case {
        short number;
        const char* code;  // nullptr: false
    };
    const Case cases[] = {
        {1, "0001"},   {7, "0007"},   {32, "0032"},  {101, "0101"}, {105, "0105"}, {112, "0112"},
        {201, "H001"}, {300, "H100"}, {0, nullptr},  {33, nullptr}, {100, nullptr}, {113, nullptr},
        {200, nullptr}, {301, nullptr}, {-1, nullptr}, {-32768, nullptr}, {32767, nullptr},
    };
    for (const Case& k : cases) {
        // A known text in the buffer shows whether a refused number left it alone.
        char text[8] = "keep";
        const bool ok = ChanNumberToCode(text, k.number);
        EXPECT_EQ(ok, k.code != nullptr) << k.number;
        EXPECT_STREQ(text, k.code ? k.code : "keep") << k.number;
        if (k.code) {
            EXPECT_EQ(ChanCodeToNumber(text), k.number) << "the code converts back";
        }
    }
}

TEST(ChanNumberToCode, NeverWritesPastFiveBytes) {
    char text[8];
    // The counter is an int because a short could never exceed 32767 and the loop would not end.
    for (int n = -32768; n <= 32767; ++n) {
        std::memset(text, 'x', sizeof text);
        if (ChanNumberToCode(text, static_cast<short>(n))) {
            EXPECT_EQ(std::strlen(text), 4u) << n;
        }
        // Four characters and the terminator fill indexes 0 to 4, so index 5 must keep its x.
        EXPECT_EQ(text[5], 'x') << n;
    }
}

}  // namespace
