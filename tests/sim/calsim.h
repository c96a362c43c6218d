// The calibration side of a simulated instrument: the maker's functions 0x41
// (read raw samples, stored coefficients, cold-junction value) and 0x42 (set a
// channel's signal type, write a coefficient pair), installed as hooks on an
// InstrumentSim.
//
// The instrument keeps, per channel, the raw pair it currently measures, the
// signal type last set, and its coefficient slots keyed by slot number. A
// 16-bit instrument (model index below 15) sends samples and coefficients as
// big-endian 16-bit values; a 32-bit one as little-endian 32-bit values, with
// the float slots (11 and 14 of the 12-word block) word-swapped.
//
// An instrument of the 16-bit LED series with firmware before V5.00 measures with the other
// sign: each sampling answers the pair it measures negated (SetOldFirmware).
//
// Sub-codes (c = channel index):
//   samples      c 0-2: c+18   c 3-15: c+39   c 16+: c+39 (16-bit) / c+102 (32-bit)
//   coefficients c 0-2: c+22   c 3-15: c+52   c 16+: c+52 (16-bit) / c+146 (32-bit)
//   signal type  c 0-2: c+15   c 3-15: c+26   c 16+: c+58
//   0x15         cold-junction raw value
//   0x42 0x19 v  cold-junction temperature write: 16-bit then two zero bytes, or 32-bit
//                low byte first
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "tests/sim/instrumentsim.h"

namespace sim {

class CalSim {
public:
    // Installs the 0x41 and 0x42 hooks on `instrument`; 16-bit when `wide` is false. The
    // channels 0 .. channels-1 answer (default: 16 on a 16-bit instrument, 64 on a 32-bit one).
    CalSim(InstrumentSim& instrument, bool wide, int channels = 0);
    ~CalSim();  // removes the hooks
    CalSim(const CalSim&) = delete;
    CalSim& operator=(const CalSim&) = delete;

    // The wire form a model index uses: 32-bit from index 15 on.
    static bool WideModel(int modelIndex) { return modelIndex >= 15; }

    // The raw pair the channel measures now (a 16-bit instrument sends the low 16 bits).
    void SetRaw(int channel, int32_t first, int32_t second);
    void SetColdRaw(int32_t value);
    // When not empty, each sampling of a channel answers with the next pair of the list
    // (per channel, from the first again after the last) instead of the SetRaw pair.
    void SetSampleCycle(std::vector<std::pair<int32_t, int32_t>> pairs);
    // Old firmware: every sampling answers the measured pair (SetRaw, the cycle) negated.
    void SetOldFirmware(bool old);
    // Whether the instrument's firmware measures with the other sign: a 16-bit type (model
    // index below 15) whose firmware version sorts below "V5.00" as text.
    static bool OldFirmware(int modelIndex, const char* version);
    // A low, a high and a check reading of a 0-20 range for trying the pages by hand.
    static std::vector<std::pair<int32_t, int32_t>> DemoCycle(bool wide);

    // Coefficient slot contents (slot numbers are the signal-type numbers of the
    // coefficient block layouts).
    void SetCoef(int channel, int slot, int32_t first, int32_t second);
    void SetCoefFloat(int channel, int slot, float first, float second);
    std::optional<std::pair<int32_t, int32_t>> Coef(int channel, int slot) const;

    // A coefficient write lands in the slot of the signal type set last; by default the slot
    // number is the type number, a mapping changes that for one type.
    void MapTypeToSlot(int type, int slot);
    // The coefficient block of a 32-bit instrument: 20 words (default) or 12 words.
    void SetLongBlock(bool longBlock);

    // Signal types the acquisition board refuses (status 4).
    void RefuseType(int type);
    // The signal type last set on the channel, -1 when none was.
    int SignalType(int channel) const;

    // Every coefficient write received: channel and the pair as sent (16-bit values widened).
    struct Write {
        int channel;
        int32_t first;
        int32_t second;
        std::vector<uint8_t> pdu;
    };
    std::vector<Write> Writes() const;
    // Every signal-type setting received: channel and type.
    std::vector<std::pair<int, int>> TypeSets() const;
    // Every cold-junction temperature written, in tenths of a degree.
    std::vector<int32_t> ColdTemperatures() const;

private:
    enum class Kind { Samples, Coef, Type };
    std::optional<int> Decode(Kind kind, int sub) const;
    std::optional<std::vector<uint8_t>> On41(const std::vector<uint8_t>& pdu);
    std::optional<std::vector<uint8_t>> On42(const std::vector<uint8_t>& pdu);
    std::vector<uint8_t> Block(int channel) const;

    struct Slot {
        uint32_t first = 0;
        uint32_t second = 0;
        bool isFloat = false;
    };

    InstrumentSim& m_sim;
    const bool m_wide;
    const int m_channels;
    mutable std::mutex m_mx;
    std::map<int, std::pair<int32_t, int32_t>> m_raw;
    int32_t m_coldRaw = 0;
    std::vector<std::pair<int32_t, int32_t>> m_cycle;
    std::map<int, size_t> m_cyclePos;
    std::map<int, std::map<int, Slot>> m_slots;
    std::map<int, int> m_typeToSlot;
    std::map<int, int> m_type;
    std::set<int> m_refused;
    bool m_longBlock = true;
    bool m_oldFirmware = false;
    std::vector<Write> m_writes;
    std::vector<std::pair<int, int>> m_typeSets;
    std::vector<int32_t> m_coldTemps;
};

}  // namespace sim
