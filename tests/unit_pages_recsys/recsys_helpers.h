// Request and register images shared by the system and output page tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace recsys {

using Pdu = std::vector<uint8_t>;

// Function 16 of the registers from start.
inline Pdu WriteBlockPdu(int start, const std::vector<uint16_t>& regs) {
    Pdu p = {0x10, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF), 0x00,
             static_cast<uint8_t>(regs.size()), static_cast<uint8_t>(2 * regs.size())};
    for (uint16_t r : regs) {
        p.push_back(static_cast<uint8_t>(r >> 8));
        p.push_back(static_cast<uint8_t>(r & 0xFF));
    }
    return p;
}

// Function 16 of one register.
inline Pdu SelectPdu(int reg, int value) { return WriteBlockPdu(reg, {static_cast<uint16_t>(value)}); }

// Registers holding text bytes, first byte high, zero-padded to width bytes.
inline std::vector<uint16_t> TextRegs(const char* bytes, int width) {
    std::vector<uint16_t> regs(static_cast<size_t>((width + 1) / 2), 0);
    const int n = static_cast<int>(std::strlen(bytes));
    for (int i = 0; i < n && i < width; ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        regs[static_cast<size_t>(i / 2)] |= static_cast<uint16_t>(i % 2 == 0 ? b << 8 : b);
    }
    return regs;
}

// A float as the instrument holds it: low-order word first, each word high byte first.
inline std::vector<uint16_t> FloatRegs(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return {static_cast<uint16_t>(bits & 0xFFFF), static_cast<uint16_t>(bits >> 16)};
}

}  // namespace recsys
