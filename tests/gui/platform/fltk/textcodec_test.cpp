// The one place text changes encoding: GBK inside the program, UTF-8 in FLTK.
#include <gtest/gtest.h>

#include "platform/fltk/textcodec.h"

namespace {

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST(TextCodec, GbkAndUtf8RoundTrip) {
    struct Case {
        std::string gbk;
        std::string utf8;
    };
    const Case cases[] = {
        {"", ""},
        {"COM1 9600", "COM1 9600"},
        {"\xCE\xC2\xB6\xC8", U8(u8"温度")},
        {"\xA3\xB0\xA1\xAB\xA3\xB5\xA3\xD6", U8(u8"０～５Ｖ")},
        {"\xA1\xC0\x32\x30mV", U8(u8"±20mV")},
        {"\xA1\xCC\x34-20mA", U8(u8"√4-20mA")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fltkui::GbkToUtf8(c.gbk), c.utf8);
        EXPECT_EQ(fltkui::Utf8ToGbk(c.utf8), c.gbk);
    }
}

TEST(TextCodec, BrokenGbkShowsAReplacementAndKeepsTheRest) {
    // A lead byte at the end, and one followed by a byte that cannot trail it.
    EXPECT_EQ(fltkui::GbkToUtf8("AB\xCE"), U8(u8"AB\uFFFD"));
    EXPECT_EQ(fltkui::GbkToUtf8("\xCE\x0A" "C"), U8(u8"\uFFFD\nC"));
}

TEST(TextCodec, TextWithoutGbkFormIsRefused) {
    for (const char8_t* s : {u8"\U00020000", u8"\U0001F600", u8"a\u0E01b"}) EXPECT_FALSE(fltkui::Utf8ToGbk(U8(s)).has_value());
    EXPECT_FALSE(fltkui::Utf8ToGbk("\xFF\xFE").has_value());  // not UTF-8 at all
}

}  // namespace
