// The Ethernet PID board's pages against the simulator on either link: the
// serial line of PageSimTest, or Modbus/TCP on a loopback address with the
// main window connected over Ethernet. Requests come back as PDUs (no
// address, CRC or TCP header) whichever link carried them; floats of the
// board lie high-order word first.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "tests/support/pagesimfixture.h"

namespace etherpid {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

enum class Link { kSerial, kTcp };

inline std::string LinkName(const ::testing::TestParamInfo<Link>& info) {
    return info.param == Link::kSerial ? "Serial" : "Tcp";
}

inline uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

inline float FromBits(uint32_t u) {
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// A float in two registers, high-order word first.
inline void PutFloat(Regs& regs, size_t at, float f) {
    regs[at] = static_cast<uint16_t>(Bits(f) >> 16);
    regs[at + 1] = static_cast<uint16_t>(Bits(f) & 0xFFFF);
}

inline float GetFloat(const Regs& regs, size_t at) {
    return FromBits(static_cast<uint32_t>(regs[at]) << 16 | regs[at + 1]);
}

inline Pdu WritePdu(int start, const Regs& regs) {
    const int n = static_cast<int>(regs.size());
    Pdu p = {0x10, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF), static_cast<uint8_t>(n >> 8),
             static_cast<uint8_t>(n & 0xFF), static_cast<uint8_t>(2 * n)};
    for (uint16_t r : regs) {
        p.push_back(static_cast<uint8_t>(r >> 8));
        p.push_back(static_cast<uint8_t>(r & 0xFF));
    }
    return p;
}

class EtherPidTest : public PageSimTest, public ::testing::WithParamInterface<Link> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::EtherPid);
        if (GetParam() == Link::kTcp) UseTcpLink();
    }

    // Requests since the last ClearRequests() as PDUs, on either link.
    std::vector<Pdu> Requests() const {
        if (GetParam() == Link::kSerial) return Pdus();
        std::vector<Pdu> out;
        for (const auto& frame : sim.Requests()) {
            EXPECT_GE(frame.size(), 8u);
            if (frame.size() < 8) continue;
            EXPECT_EQ(frame[6], sim.Address());  // unit id
            out.emplace_back(frame.begin() + 7, frame.end());
        }
        return out;
    }
};

}  // namespace etherpid
