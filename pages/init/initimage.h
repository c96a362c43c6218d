// Parameter images and frames of the initialisation pages: fixed templates
// written as hex text, and the texts their fields hold.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

namespace initimage {

consteval int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw "not a hex digit";
}

// The bytes of hex text ("03 00 1B"): exactly N pairs of digits, spaces between them, or the
// program does not compile.
template <size_t N>
consteval std::array<BYTE, N> HexBytes(const char* hex) {
    std::array<BYTE, N> out{};
    size_t n = 0;
    for (const char* p = hex; *p != '\0';) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        if (n == N || p[1] == '\0') throw "too many bytes";
        out[n++] = static_cast<BYTE>(HexDigit(p[0]) * 16 + HexDigit(p[1]));
        p += 2;
    }
    if (n != N) throw "too few bytes";
    return out;
}

// N bytes of 0 except the runs given (offset, then the run's bytes as hex text).
struct Run {
    size_t offset;
    const char* hex;
};
template <size_t N>
consteval std::array<BYTE, N> SparseBytes(std::initializer_list<Run> runs) {
    std::array<BYTE, N> out{};
    for (const Run& r : runs) {
        size_t n = r.offset;
        for (const char* p = r.hex; *p != '\0';) {
            if (*p == ' ') {
                ++p;
                continue;
            }
            if (n >= N || p[1] == '\0') throw "run beyond the image";
            out[n++] = static_cast<BYTE>(HexDigit(p[0]) * 16 + HexDigit(p[1]));
            p += 2;
        }
    }
    return out;
}

template <size_t N>
std::vector<BYTE> Copy(const std::array<BYTE, N>& bytes) {
    return std::vector<BYTE>(bytes.begin(), bytes.end());
}

// text in width bytes from out: at most width - 1 of them, cut at a whole GBK character, and
// zeros behind.
void PutText(BYTE* out, const CString& text, int width);

}  // namespace initimage
