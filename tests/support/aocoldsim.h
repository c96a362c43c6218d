// The analog-output and cold-junction side of a simulated instrument, installed
// as the 0x41 and 0x42 hooks of an InstrumentSim (in place of a CalSim's).
//
// It keeps a coefficient pair (Range, Low) per output channel, the cold-junction
// sensor's present reading, the reading and the temperature (tenths of a degree)
// of the cold-junction block, and logs every test output, coefficient write and
// temperature write it receives.
//
//   0x41 0x15          sensor reading: 16-bit high byte first, or 32-bit low byte first
//   0x41 0x19          block: 12 bytes (channels 0-1, cold reading, temperature, 16-bit high
//                      byte first), or 40 bytes (channels 0-3 as 32-bit pairs, cold reading
//                      32-bit, temperature 16-bit, low byte first, two spare bytes)
//   0x41 sub           pair of one channel: 16-bit (4 bytes) or 32-bit (8 bytes)
//   0x42 0x1C v        test output, v in microamperes (16-bit)
//   0x42 sub R L       coefficient write, 16-bit each
//   0x42 0x19 v        temperature write: 16-bit then two zero bytes, or 32-bit low byte first
// Output sub-codes: c + 26 (c 0-1), c + 66 (c 2-7), c + 198 (c 8 and above).
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "tests/sim/instrumentsim.h"
#include "tests/support/typearg.h"

namespace sim {

class AoColdSim {
public:
    struct Forms {
        bool wideSensor;   // 0x15 reading 32-bit (the LJ03, index 17, and the types after it)
        bool wideBlock;    // 0x19 block of 40 bytes and 32-bit temperature write (from the LJ03 on)
        bool widePairs;    // single-channel pairs 32-bit (from the XB00, index 31, on)
    };
    // The forms the instrument of a model index answers in.
    static Forms FormsOf(TypeArg modelIndex);

    AoColdSim(InstrumentSim& instrument, Forms forms);
    ~AoColdSim();  // removes the hooks
    AoColdSim(const AoColdSim&) = delete;
    AoColdSim& operator=(const AoColdSim&) = delete;

    void SetPair(int channel, int32_t range, int32_t low);
    std::optional<std::pair<int32_t, int32_t>> Pair(int channel) const;
    void SetSensor(int32_t raw);                     // 0x15
    void SetBlockCold(int32_t raw, int16_t tenths);  // the cold part of the 0x19 block
    int16_t StoredTenths() const;

    struct CoefWrite {
        int channel;
        int16_t range, low;
    };
    std::vector<int16_t> TestOutputs() const;
    std::vector<CoefWrite> CoefWrites() const;
    std::vector<int32_t> TemperatureWrites() const;

private:
    std::optional<std::vector<uint8_t>> On41(const std::vector<uint8_t>& pdu);
    std::optional<std::vector<uint8_t>> On42(const std::vector<uint8_t>& pdu);
    static std::optional<int> Channel(int sub);

    InstrumentSim& m_sim;
    const Forms m_forms;
    mutable std::mutex m_mx;
    std::map<int, std::pair<int32_t, int32_t>> m_pairs;
    int32_t m_sensor = 0;
    int32_t m_blockRaw = 0;
    int16_t m_tenths = 0;
    std::vector<int16_t> m_tests;
    std::vector<CoefWrite> m_writes;
    std::vector<int32_t> m_temps;
};

}  // namespace sim
