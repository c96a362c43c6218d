#include "platform/paste.h"

namespace platform {
namespace {

// Bytes of the UTF-8 character at s[i], its code point in `cp`; 0 where no character starts
// there: a continuation byte, a sequence cut short, an overlong form, a surrogate, a code point
// above U+10FFFF.
size_t Utf8CharAt(std::string_view s, size_t i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    size_t len = 0;
    char32_t least = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
        cp = b & 0x1Fu;
        least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        cp = b & 0x0Fu;
        least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        cp = b & 0x07u;
        least = 0x10000;
    } else {
        return 0;
    }
    if (s.size() - i < len) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3Fu);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::string> PastedEditText(std::string_view utf8, bool multiLine) {
    std::string taken;
    bool lineEnded = false;  // a single line has what it takes
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t len = Utf8CharAt(utf8, i, cp);
        if (len == 0) return std::nullopt;  // also past what a single line takes
        if (!lineEnded) {
            if (cp == '\r' || cp == '\n') {
                if (!multiLine) {
                    lineEnded = true;
                } else if (cp == '\n' || i + 1 >= utf8.size() || utf8[i + 1] != '\n') {
                    taken += '\n';  // a CR LF's LF ends its line
                }
            } else if (!IsControl(cp)) {
                taken.append(utf8, i, len);
            }
        }
        i += len;
    }
    if (!multiLine)
        while (!taken.empty() && taken.back() == ' ') taken.pop_back();
    return taken;
}

std::optional<DWORD> PastedAddress(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    DWORD address = 0;
    size_t i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (i >= text.size() || text[i] != '.') return std::nullopt;
            ++i;
        }
        unsigned value = 0;
        size_t digits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            if (digits == 3) return std::nullopt;
            value = value * 10 + static_cast<unsigned>(text[i] - '0');
        }
        if (digits == 0 || value > 255) return std::nullopt;
        address = (address << 8) | value;
    }
    if (i != text.size()) return std::nullopt;
    return address;
}

}  // namespace platform
