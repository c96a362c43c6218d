// The number and text codec that pages, files and the link share: rounding, saturation, scaled
// integers that an int cannot hold, GBK texts cut at whole characters.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/numcodec.h"

namespace {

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
    EXPECT_EQ(numcodec::ScaleFloat(-0.125f, 2), -13);
    EXPECT_EQ(numcodec::ScaleFloat(5000.0f, 6), INT_MAX);
    EXPECT_EQ(numcodec::ScaleFloat(-5000.0f, 6), INT_MIN);
    EXPECT_EQ(numcodec::ScaleFloat(12.0f, 7), 12) << "a count it cannot be leaves the value unscaled";
    EXPECT_FLOAT_EQ(numcodec::Unscale(-1234, 3), -1.234f);
}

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
    const Case cases[] = {{0, ""}, {1, "a"}, {2, "a"}, {3, "a组"}, {4, "a组b"}, {9, "a组b"}};
    for (const Case& c : cases) {
        EXPECT_EQ(numcodec::CutGbk(text, c.width), CString(c.cut)) << c.width;
        EXPECT_EQ(numcodec::WholeCharsWithin(text, c.width), CString(c.cut).GetLength()) << c.width;
    }
}

}  // namespace
