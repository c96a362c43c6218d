// What an edit and an IP-address control take of a paste, before the toolkit puts any of it in:
// text that is not UTF-8 is refused whole; a single line stops at its first line end; control
// characters are left out; an address is four dotted numbers 0 to 255 and nothing else.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/paste.h"

namespace {

// N counts the closing zero, so N - 1 bytes are copied. Taking the array by reference keeps its
// length known at compile time.
template <size_t N>
std::string Bytes(const char8_t (&s)[N]) {
    return std::string(reinterpret_cast<const char*>(s), N - 1);
}

// One paste with the result expected from each kind of edit. An empty string means the paste was
// accepted but leaves no text to insert, which is not the same as a refusal.
struct EditCase {
    const char* name;
    std::string paste;
    std::optional<std::string> single, multi;  // what each edit takes (UTF-8); nothing: refused
};

// GoogleTest finds this by argument type, so it must stay in the namespace of EditCase; a failure
// then shows the case's name instead of the raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class PastedIntoAnEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(PastedIntoAnEdit, IsCheckedAndCutBeforeTheToolkitSeesIt) {
    const EditCase& c = GetParam();
    // Blanks at the end go even when no line end follows, while those in front stay: "  AB  "
    // becomes "  AB".
    EXPECT_EQ(platform::PastedEditText(c.paste, false), c.single) << "single line";
    // CR LF and a lone CR each become one line feed, so "AB\rCD\r\rEF" keeps its empty line as
    // "AB\nCD\n\nEF". Blanks are kept everywhere.
    EXPECT_EQ(platform::PastedEditText(c.paste, true), c.multi) << "multi-line";
}

// Names become part of the test names, so they must be unique and free of blanks and punctuation.
// Literals such as "AB\xe4\xb8" "CD" are split because a hex escape swallows every hex digit after
// it, and C and D are hex digits. The case with an embedded zero passes its length, 7, since a
// plain literal would end at that zero. Tabs are dropped, not turned into blanks. U+00A0 stays
// because it lies just past the C1 controls, which end at U+009F.
INSTANTIATE_TEST_SUITE_P(
    Texts, PastedIntoAnEdit,
    ::testing::Values(
        EditCase{"Plain", Bytes(u8"温度上限 12.5℃"), Bytes(u8"温度上限 12.5℃"), Bytes(u8"温度上限 12.5℃")},
        EditCase{"Empty", "", "", ""},
        EditCase{"FourByteCharacter", Bytes(u8"A\U0001F600"), Bytes(u8"A\U0001F600"), Bytes(u8"A\U0001F600")},
        // Not UTF-8: refused whole, also where a single line would not reach it.
        EditCase{"CutShortAtTheEnd", "ABCDE\xe4", std::nullopt, std::nullopt},
        EditCase{"CutShortBeforeAnother", "AB\xe4\xb8" "CD", std::nullopt, std::nullopt},
        EditCase{"FourBytesCutShort", "A\xf0\x9f\x98", std::nullopt, std::nullopt},
        EditCase{"StrayBytes", "AB\xff\xfe" "CD", std::nullopt, std::nullopt},
        EditCase{"LoneContinuationByte", "A\x80", std::nullopt, std::nullopt},
        EditCase{"OverlongSlash", "A\xc0\xaf", std::nullopt, std::nullopt},
        EditCase{"OverlongThreeBytes", "\xe0\x80\xaf", std::nullopt, std::nullopt},
        EditCase{"Surrogate", "\xed\xa0\x80", std::nullopt, std::nullopt},
        EditCase{"AboveTheLastCodePoint", "\xf4\x90\x80\x80", std::nullopt, std::nullopt},
        EditCase{"GbkBytes", "\xce\xc2\xb6\xc8", std::nullopt, std::nullopt},
        EditCase{"BrokenOnTheSecondLine", "AB\n\xe4", std::nullopt, std::nullopt},
        // Line ends: a single line stops at the first, less the blanks before it.
        EditCase{"LineFeed", "AB\nCD", "AB", "AB\nCD"},
        EditCase{"CrLf", "12.5\r\n", "12.5", "12.5\n"},
        EditCase{"CarriageReturn", "AB\rCD\r\rEF", "AB", "AB\nCD\n\nEF"},
        EditCase{"LineEndFirst", "\nAB", "", "\nAB"},
        EditCase{"BlanksBeforeTheLineEnd", "AB  \nCD  ", "AB", "AB  \nCD  "},
        EditCase{"BlanksAtTheEnd", "  AB  ", "  AB", "  AB  "},
        // Every other control character is left out, in both.
        EditCase{"Tab", "AB\tCD\nEF", "ABCD", "ABCD\nEF"},
        EditCase{"NulDelEscape", std::string("A\0B\x7f" "C\x1b" "D", 7), "ABCD", "ABCD"},
        EditCase{"C1Controls", Bytes(u8"A\u0085B\u009fC\u00a0D"), Bytes(u8"ABC\u00a0D"), Bytes(u8"ABC\u00a0D")},
        EditCase{"OnlyControls", "\t\x01\x7f", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddressCase {
    const char* name;
    std::string paste;
    std::optional<DWORD> address;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class PastedIntoAnAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(PastedIntoAnAddress, IsFourDottedNumbersOrNothing) {
    EXPECT_EQ(platform::PastedAddress(GetParam().paste), GetParam().address);
}

// Each number has one to three digits, read as decimal even with leading zeros: "010" is 10, not
// octal 8, but "0020" is refused for its length. 4294967488 is 2^32 + 192, so a 32-bit sum without
// a limit would wrap to 192 and let it through. Blanks and line ends are dropped around the
// address but refused inside it. Full-width digits are refused although they are valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Texts, PastedIntoAnAddress,
    ::testing::Values(
        AddressCase{"Dotted", "192.168.1.20", 0xC0A80114u},
        AddressCase{"Lowest", "0.0.0.0", 0u},
        AddressCase{"Highest", "255.255.255.255", 0xFFFFFFFFu},
        AddressCase{"LeadingZerosAreDecimal", "010.001.000.009", 0x0A010009u},
        AddressCase{"BlanksAndLineEndsAround", " \t172.16.0.254\r\n", 0xAC1000FEu},
        AddressCase{"Empty", "", std::nullopt},
        AddressCase{"OnlyBlanks", " \n", std::nullopt},
        AddressCase{"ANumberAlone", "25", std::nullopt},
        AddressCase{"ThreeNumbers", "192.168.1", std::nullopt},
        AddressCase{"FiveNumbers", "192.168.1.20.5", std::nullopt},
        AddressCase{"TrailingDot", "192.168.1.20.", std::nullopt},
        AddressCase{"LeadingDot", ".192.168.1.20", std::nullopt},
        AddressCase{"EmptyNumber", "192.168..20", std::nullopt},
        AddressCase{"Above255", "192.168.1.256", std::nullopt},
        AddressCase{"FourDigits", "192.168.1.0020", std::nullopt},
        AddressCase{"ManyDigitsThatWrap", "4294967488.0.0.1", std::nullopt},
        AddressCase{"Sign", "+192.168.1.20", std::nullopt},
        AddressCase{"BlankInside", "192.168. 1.20", std::nullopt},
        AddressCase{"Port", "192.168.1.20:502", std::nullopt},
        AddressCase{"Commas", "192,168,1,20", std::nullopt},
        AddressCase{"TwoLines", "192.168.1.20\n10.0.0.1", std::nullopt},
        AddressCase{"FullWidthDigits", Bytes(u8"１９２.１６８.１.２０"), std::nullopt},
        AddressCase{"Hex", "0xC0.168.1.20", std::nullopt},
        AddressCase{"NotUtf8", "192.168.1.2\xe4", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
