// The initialisation side of a simulated instrument: the maker's function 0x42
// with sub-code 0xFF (initialisation data: a chunk of the parameter image,
// address high and low byte and a length before its bytes, or a frame of
// function settings) and 0xFE (one byte: communication on or off), installed as
// a hook on an InstrumentSim. Every 0x42 request is recorded with the value a
// probe gives at its arrival (a test reads the link's read time-out there), and
// answered {0x42, status}. A 0x42 0xFE request of six bytes writes the MAC
// address. Function 0x41 reads: sub-code 0xFE the MAC address {0x41, 0xFE,
// six bytes}, sub-code 0xFF the option set {0x41, then the bytes a test set};
// 0x41 requests are recorded too.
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
    // The MAC address the instrument holds (all 0 until set or written).
    void SetMac(const std::vector<uint8_t>& mac);
    std::vector<uint8_t> Mac() const;
    // What the option-set read answers behind its function code (status, model id, ...);
    // without it the read is answered with exception 2.
    void SetOptionSetReply(std::vector<uint8_t> reply);

private:
    std::optional<std::vector<uint8_t>> On42(const std::vector<uint8_t>& pdu);
    std::optional<std::vector<uint8_t>> On41(const std::vector<uint8_t>& pdu);

    InstrumentSim& m_sim;
    mutable std::mutex m_mx;
    std::function<long long()> m_probe;
    uint8_t m_status = 0;
    std::vector<Frame> m_frames;
    std::map<int, uint8_t> m_memory;
    int m_commSwitch = -1;
    std::vector<uint8_t> m_mac = std::vector<uint8_t>(6, 0);
    std::optional<std::vector<uint8_t>> m_optionSet;
};

}  // namespace sim
