// The initialisation side of a simulated instrument: the maker's function 0x42
// with sub-code 0xFF (initialisation data: a chunk of the parameter image,
// address high and low byte and a length before its bytes, or a frame of
// function settings) and 0xFE (one byte: communication on or off), installed as
// a hook on an InstrumentSim. Every 0x42 request is recorded with the value a
// probe gives at its arrival (a test reads the link's read time-out there), and
// answered {0x42, status}.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "tests/sim/instrumentsim.h"

namespace sim {

class InitSim {
public:
    struct Frame {
        std::vector<uint8_t> pdu;  // function code, sub-code, data
        long long probe;           // the probe's value when the request arrived (0 without one)
    };

    explicit InitSim(InstrumentSim& instrument);
    ~InitSim();  // removes the hook
    InitSim(const InitSim&) = delete;
    InitSim& operator=(const InitSim&) = delete;

    // Runs on the link thread as each 0x42 request arrives.
    void SetProbe(std::function<long long()> probe);
    // The status byte of the replies (0 by default).
    void SetStatus(uint8_t status);

    std::vector<Frame> Frames() const;
    void Clear();
    // Bytes written by chunks (0xFF requests whose length byte matches their size), by address;
    // bytes never written read as std::nullopt.
    std::optional<uint8_t> MemoryAt(int address) const;
    // length bytes from address; empty when one of them was never written.
    std::vector<uint8_t> Memory(int address, int length) const;
    // The last communication switch: 1 on, 0 off, -1 none yet.
    int CommSwitch() const;

private:
    std::optional<std::vector<uint8_t>> On42(const std::vector<uint8_t>& pdu);

    InstrumentSim& m_sim;
    mutable std::mutex m_mx;
    std::function<long long()> m_probe;
    uint8_t m_status = 0;
    std::vector<Frame> m_frames;
    std::map<int, uint8_t> m_memory;
    int m_commSwitch = -1;
};

}  // namespace sim
