/*
 * Translates recorder channel codes to numbers and back, and lists the codes in a combo box. A
 * channel number is the base of its kind plus an index counted from 1. The same count and base
 * constants bound both directions, so a code written here reads back as its number. The combo is
 * filled through the number-to-code direction.
 */
#include "pages/recorder/chancode.h"

#include <cstdio>

#include "platform/combobox.h"

namespace {

constexpr int kAnalogCount = 32;
constexpr int kDigitalCount = 12;
constexpr int kCustomCount = 100;
// Digital 3 becomes 103 and custom 3 becomes 203; analog inputs have no base.
constexpr int kDigitalBase = 100;
constexpr int kCustomBase = 200;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The leading decimal integer of text; 0 without digits, and out of every channel range
// (-1) when it does not fit 16 bits, so that no long digit string wraps onto a channel.
int LeadingInt(const char* text) {
    while (IsBlank(*text)) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Tested after each digit, so value never exceeds 327679 and cannot overflow a long.
        if (value > 32767) return -1;
    }
    return negative ? static_cast<int>(-value) : static_cast<int>(value);
}

bool StartsWith(const char* text, const char* prefix) {
    for (; *prefix; ++prefix, ++text)
        if (*text != *prefix) return false;
    return true;
}

}  // namespace

short ChanCodeToNumber(const char* code) {
    if (!code) return -1;
    if (StartsWith(code, "00")) {
        const int n = LeadingInt(code + 2);
        // A prefix without digits gives 0 and a negative number stays below 1, so both fail here:
        // "0012" gives 12, "0033" and "00" give -1.
        return n >= 1 && n <= kAnalogCount ? static_cast<short>(n) : -1;
    }
    if (StartsWith(code, "01")) {
        const int n = LeadingInt(code + 2);
        return n >= 1 && n <= kDigitalCount ? static_cast<short>(n + kDigitalBase) : -1;
    }
    if (StartsWith(code, "H")) {
        const int n = LeadingInt(code + 1);
        return n >= 1 && n <= kCustomCount ? static_cast<short>(n + kCustomBase) : -1;
    }
    return -1;
}

bool ChanNumberToCode(char* text, short number) {
    if (!text) return false;
    if (number >= 1 && number <= kAnalogCount) {
        // Four characters and the terminator fill the 5 bytes. The "00" prefix comes from the zero
        // padding: 7 becomes "0007".
        std::snprintf(text, 5, "%04d", number);
    } else if (number > kDigitalBase && number <= kDigitalBase + kDigitalCount) {
        std::snprintf(text, 5, "01%02d", number - kDigitalBase);
    } else if (number > kCustomBase && number <= kCustomBase + kCustomCount) {
        std::snprintf(text, 5, "H%03d", number - kCustomBase);
    } else {
        return false;
    }
    return true;
}

void FillChanCodeCombo(CComboBox* combo) {
    if (!combo) return;
    combo->ResetContent();
    char code[8];
    for (int n = 1; n <= kAnalogCount; ++n) {
        // The result can be ignored because these loops stay inside the accepted ranges.
        ChanNumberToCode(code, static_cast<short>(n));
        combo->AddString(code);
    }
    for (int n = 1; n <= kDigitalCount; ++n) {
        ChanNumberToCode(code, static_cast<short>(kDigitalBase + n));
        combo->AddString(code);
    }
    for (int n = 1; n <= kCustomCount; ++n) {
        ChanNumberToCode(code, static_cast<short>(kCustomBase + n));
        combo->AddString(code);
    }
    combo->SetCurSel(0);
}
