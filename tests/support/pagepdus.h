// Requests and register images as the pages build and the instruments hold
// them: function-16 PDUs (without address and CRC, as PageSimTest::Pdus()
// logs them), floats in two registers (low-order word first), texts packed
// two bytes a register (first byte high).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace pagetest {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

inline void PutWord(Pdu& p, uint16_t v) {
    p.push_back(static_cast<uint8_t>(v >> 8));
    p.push_back(static_cast<uint8_t>(v & 0xFF));
}

// The head of a function-16 request: function, start, count, byte count.
inline Pdu WriteHead(int start, int count) {
    return {0x10, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF), 0x00,
            static_cast<uint8_t>(count), static_cast<uint8_t>(2 * count)};
}
// The first six bytes of a request (the whole request when shorter).
inline Pdu Head(const Pdu& pdu) { return Pdu(pdu.begin(), pdu.begin() + std::min<size_t>(6, pdu.size())); }

// Function 16 of regs from start.
inline Pdu WritePdu(int start, const Regs& regs) {
    Pdu p = WriteHead(start, static_cast<int>(regs.size()));
    for (uint16_t r : regs) PutWord(p, r);
    return p;
}
// Function 16 of one register: a select register set to the item it shows.
inline Pdu SelectPdu(int reg, int value) { return WritePdu(reg, {static_cast<uint16_t>(value)}); }
// The select register and the window behind it in one request.
inline Pdu SelectWritePdu(int reg, int item, const Regs& window) {
    Pdu p = WriteHead(reg, static_cast<int>(window.size()) + 1);
    PutWord(p, static_cast<uint16_t>(item));
    for (uint16_t r : window) PutWord(p, r);
    return p;
}

inline uint32_t FloatBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
inline uint16_t FloatLo(float f) { return static_cast<uint16_t>(FloatBits(f) & 0xFFFF); }
inline uint16_t FloatHi(float f) { return static_cast<uint16_t>(FloatBits(f) >> 16); }
// A float in two registers, low-order word first.
inline Regs FloatRegs(float f) { return {FloatLo(f), FloatHi(f)}; }
// The float two registers hold.
inline float FloatOf(uint16_t low, uint16_t high) {
    const uint32_t u = static_cast<uint32_t>(high) << 16 | low;
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}
// The float registers k and k + 1 of r hold.
inline float FloatAt(const Regs& r, int k) {
    return FloatOf(r[static_cast<size_t>(k)], r[static_cast<size_t>(k) + 1]);
}

// Registers holding text bytes, first byte high, zero-padded to width bytes.
inline Regs TextRegs(const char* bytes, int width) {
    Regs regs(static_cast<size_t>((width + 1) / 2), 0);
    const int n = static_cast<int>(std::strlen(bytes));
    for (int i = 0; i < n && i < width; ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        regs[static_cast<size_t>(i / 2)] |= static_cast<uint16_t>(i % 2 == 0 ? b << 8 : b);
    }
    return regs;
}

// The bytes registers hold, first byte high.
inline std::string RegsAsBytes(const Regs& regs) {
    std::string s;
    for (uint16_t r : regs) {
        s += static_cast<char>(r >> 8);
        s += static_cast<char>(r & 0xFF);
    }
    return s;
}

inline Regs Concat(std::initializer_list<Regs> parts) {
    Regs out;
    for (const Regs& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace pagetest
