/*
 * Converts between floats, decimal-scaled integers and fixed byte layouts without keeping any
 * state. Scaling goes through kPow10 and ends either in RoundToInt, which saturates, or in
 * ScaledInt, which refuses. SelfScaled picks a decimal count by magnitude, and FixedSelfScaled
 * repeats that choice until the pair reproduces itself.
 */
#include "core/numcodec.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace numcodec {

int RoundToInt(float value) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const float r = std::round(value);
    // INT_MAX has no exact float, so the limit tested is 2^31; -2^31 is exact and still converts.
    if (r >= 2147483648.0f) return INT_MAX;
    if (r < -2147483648.0f) return INT_MIN;
    return static_cast<int>(r);
}

int ScaleFloat(float value, int n, int maxN) {
    // The kMaxDecimals test keeps the index inside kPow10 even if maxN is larger.
    if (n >= 1 && n <= maxN && n <= kMaxDecimals) value = value * kPow10[n];
    return RoundToInt(value);
}

float Unscale(int value, int n, int maxN) {
    const float f = static_cast<float>(value);
    if (n < 0 || n > maxN || n > kMaxDecimals) return f;
    return f / kPow10[n];
}

bool ScaledInt(float value, int n, int& out) {
    const float product = n >= 1 && n <= kMaxDecimals ? value * kPow10[n] : value;
    // A finite value can still overflow to infinity in the multiplication.
    if (!std::isfinite(product)) return false;
    const float r = std::round(product);
    if (r >= 2147483648.0f || r < -2147483648.0f) return false;
    out = static_cast<int>(r);
    return true;
}

void SelfScaled(float x, int& value, int& decimals, bool extra) {
    if (std::isnan(x)) {
        value = 0;
        decimals = 0;
        return;
    }
    int n;
    bool room = true;  // room for one more decimal
    if (x <= -10000.0f) {
        n = 0;
        room = false;
    } else if (x <= -1000.0f) {
        n = 0;
    } else if (x <= -100.0f) {
        n = 1;
    } else if (x <= -10.0f) {
        n = 2;
    } else if (x < 0.0f) {
        n = 3;
    } else if (x == 0.0f) {
        n = 0;
    } else if (x < 10.0f) {
        n = 4;
    } else if (x < 100.0f) {
        n = 3;
    } else if (x < 1000.0f) {
        n = 2;
    } else if (x < 10000.0f) {
        n = 1;
    } else if (x < 100000.0f) {
        n = 0;
    } else {
        n = 0;
        room = false;
    }
    float product = x * kPow10[n];
    if (extra && room) {
        product = product * 10.0f;
        ++n;
    }
    value = RoundToInt(product);
    decimals = n;
}

// Rounding can push x over a size step. 9.999999 first gives 1000000 with 5 decimals, which reads
// back as 10; the next pass settles on 100000 with 4.
bool FixedSelfScaled(float x, int& decimals, int& value) {
    for (int step = 0; step < 4; ++step) {
        int unused = 0;
        SelfScaled(x, unused, decimals, true);
        if (!ScaledInt(x, decimals, value)) return false;
        const float back = Unscale(value, decimals);
        int n2 = 0, v2 = 0;
        SelfScaled(back, unused, n2, true);
        if (ScaledInt(back, n2, v2) && n2 == decimals && v2 == value) return true;
        x = back;
    }
    return false;
}

BYTE* SwapWordBytes(const void* in, void* out) {
    const BYTE* s = static_cast<const BYTE*>(in);
    const BYTE t[4] = {s[1], s[0], s[3], s[2]};
    std::memcpy(out, t, 4);
    return static_cast<BYTE*>(out);
}

BYTE* ReverseBytes4(const void* in, void* out) {
    const BYTE* s = static_cast<const BYTE*>(in);
    // All four bytes are read before out is written, so converting in place works.
    const BYTE t[4] = {s[3], s[2], s[1], s[0]};
    std::memcpy(out, t, 4);
    return static_cast<BYTE*>(out);
}

// The cast to short restores the sign: FF FE reads as -2.
short GetBE16(const BYTE* in) { return static_cast<short>(static_cast<WORD>((in[0] << 8) | in[1])); }

short GetLE16(const BYTE* in) { return static_cast<short>(static_cast<WORD>(in[0] | (in[1] << 8))); }

int GetLE32(const BYTE* in) {
    // Widening to DWORD first keeps a top byte of 0x80 or more from overflowing a signed shift.
    return static_cast<int>(static_cast<DWORD>(in[0]) | (static_cast<DWORD>(in[1]) << 8) |
                            (static_cast<DWORD>(in[2]) << 16) | (static_cast<DWORD>(in[3]) << 24));
}

void PutBE16(BYTE* out, int value) {
    out[0] = static_cast<BYTE>((value >> 8) & 0xFF);
    out[1] = static_cast<BYTE>(value & 0xFF);
}

void PutBE32(BYTE* out, int value) {
    const DWORD v = static_cast<DWORD>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<BYTE>((v >> (24 - 8 * i)) & 0xFF);
}

void PutLE32(BYTE* out, int value) {
    const DWORD v = static_cast<DWORD>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<BYTE>((v >> (8 * i)) & 0xFF);
}

DWORD PackIpv4FirstHigh(std::span<const int, 4> octets) {
    DWORD address = 0;
    for (int o : octets) address = (address << 8) | static_cast<DWORD>(o & 0xFF);
    return address;
}

void UnpackIpv4FirstHigh(DWORD address, std::span<int, 4> octets) {
    for (int i = 0; i < 4; ++i) octets[static_cast<size_t>(i)] = static_cast<int>((address >> (24 - 8 * i)) & 0xFF);
}

}  // namespace numcodec
